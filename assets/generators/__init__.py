"""Each module in here that has a `build(out)` function declares some of the assets."""
