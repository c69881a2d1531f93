"""Writes templates the way the hand-made ones read: one object entry per line group,
its rectangle and components inline, its children indented below."""
import json


def _inline(value):
    return json.dumps(value, separators=(", ", ": "), ensure_ascii=False)


def dump(entry, indent=0):
    pad = "  " * indent
    keys = [k for k in entry if k != "children"]
    head = ", ".join(f'"{k}": {_inline(entry[k])}' for k in keys if k != "components")
    lines = [pad + "{ " + head]
    comps = entry.get("components")
    if comps:
        if len(_inline(comps)) < 100:
            lines[-1] += f', "components": {_inline(comps)}'
        else:
            lines[-1] += ', "components": ['
            lines += [pad + "    " + _inline(c) + ("," if i < len(comps) - 1 else "") for i, c in enumerate(comps)]
            lines.append(pad + "  ]")
    kids = entry.get("children")
    if kids:
        lines[-1] += ', "children": ['
        for i, k in enumerate(kids):
            body = dump(k, indent + 2)
            lines.append(body + ("," if i < len(kids) - 1 else ""))
        lines.append(pad + "  ]")
    lines[-1] += " }"
    return "\n".join(lines)
