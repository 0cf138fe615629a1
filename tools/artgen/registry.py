"""Every sprite the generator writes, with its pivot, so the style guide's table and the files agree."""

SPRITES = []


def sprite(area, name, pivot=None, note=""):
    """Register a drawing function. pivot: (x, y) in the sprite's pixels, None for the centre."""
    def wrap(fn):
        SPRITES.append({"area": area, "name": name, "draw": fn, "pivot": pivot, "note": note})
        return fn
    return wrap
