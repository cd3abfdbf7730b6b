"""Everyone who moves on a skeleton: the playable characters, the creatures and the bow.

Art and poses are in skeleton units, of which a match shows 0.22 to the point, so a player's body
box is 91 by 145. As everywhere in the drawings, y points down and angles turn clockwise.
"""
