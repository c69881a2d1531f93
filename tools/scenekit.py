"""The entry of one object in a scene template, as the factory and floor generators write
it: only the fields given, in the order the hand-made templates use."""


def node(name, pos=None, rot=None, scale=None, comps=None, children=None, active=None, rect=None, layer=None,
         digits=3):
    """`digits`: the decimals positions and rotations keep."""
    n = {"name": name}
    if active is not None:
        n["active"] = active
    if layer is not None:
        n["layer"] = layer
    if pos is not None:
        n["position"] = [round(v, digits) for v in pos]
    if rot is not None:
        n["rotation"] = [round(v, digits) for v in rot]
    if scale is not None:
        n["scale"] = [scale, scale, scale] if isinstance(scale, (int, float)) else list(scale)
    if rect is not None:
        n["rect"] = rect
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n
