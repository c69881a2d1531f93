"""Where the generators write: into the project's own tree, unless the runner points them
at another one (the freshness check has them write into a scratch folder, to compare).
Paths are relative to the tree's top, as in the repository ("assets/...")."""
import os

PROJECT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
_tree = PROJECT


def use(tree):
    """Sends every later write into `tree` instead of the project."""
    global _tree
    _tree = tree


def target(rel):
    """The file a generator writes at `rel`, its folder made."""
    path = os.path.join(_tree, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def source(rel):
    """A file a generator reads (a design table), always the project's own."""
    return os.path.join(PROJECT, rel)


def write(rel, text):
    with open(target(rel), "w", encoding="utf-8") as f:
        f.write(text)


def sprite(ref, text):
    """A sprite under the name the templates give it ("Window/panel")."""
    write(f"assets/Atlas/{ref}.svg", text)
