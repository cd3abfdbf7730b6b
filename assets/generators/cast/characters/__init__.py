"""One module for each playable character, which gives its FIGURE and its ATTACK."""
