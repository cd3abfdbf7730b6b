"""The asset builder: runs the generators in assets/ and writes the resource folder."""
