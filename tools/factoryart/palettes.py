"""The office front of every factory: a style per world, colours and decoration per factory."""

_W = {"frame": "#8E5530", "plinth": "#C9A27A", "sign": "#8E5530"}


def _p(style, deco, wall, trim, awn_a, awn_b, door, **extra):
    p = dict(_W, style=style, deco=deco, wall=wall, trim=trim, awn_a=awn_a, awn_b=awn_b, door=door)
    p.update(extra)
    return p


OFFICES = {
    # Sunny Meadow: plastered cottages with ivy.
    "1_1": _p("cottage", "flowers", "#FFF1D6", "#E2674A", "#E2674A", "#FFF1D6", "#C9824A"),
    "1_2": _p("cottage", "plants", "#F6D7A7", "#3FB8AF", "#3FB8AF", "#FFFFFF", "#8E5530", sign="#2E8C85"),
    "1_3": _p("cottage", "lanterns", "#FFE6A8", "#C4493A", "#6CC24A", "#FFF1D6", "#C4493A"),
    # Misty Hills: stone houses.
    "2_1": _p("stone", "lanterns", "#E8DCC8", "#5E8C6A", "#5E8C6A", "#F6EEDD", "#8E5530", plinth="#9C8F7C",
              sign="#4E7A5A"),
    "2_2": _p("stone", "flowers", "#DCD3C4", "#8E5530", "#C4493A", "#F6EEDD", "#5E8C6A", plinth="#9C8F7C"),
    "2_3": _p("stone", "plants", "#EFE4D0", "#6B7FA8", "#6B7FA8", "#FFFFFF", "#C9824A", plinth="#9C8F7C",
              sign="#52638A"),
    # Golden Coast: painted plank huts.
    "3_1": _p("beach", "plants", "#BFE8F5", "#FFFFFF", "#58C3FF", "#FFFFFF", "#E2674A", plinth="#C9824A",
              frame="#4C7E96", sign="#2E8C85"),
    "3_2": _p("beach", "flowers", "#FFF1D6", "#E8483B", "#E8483B", "#FFFFFF", "#3FB8AF", plinth="#C9824A"),
    "3_3": _p("beach", "lanterns", "#FFE0B8", "#3FB8AF", "#FFC93C", "#FFFFFF", "#58C3FF", plinth="#C9824A",
              sign="#2E8C85"),
    # Frosty Peaks: timber chalets under snow.
    "4_1": _p("chalet", "lanterns", "#F6D7A7", "#8E5530", "#E8483B", "#FFFFFF", "#C4493A", plinth="#9FB0C0"),
    "4_2": _p("chalet", "plants", "#EBC48E", "#5C3521", "#3FB8AF", "#FFFFFF", "#8E5530", plinth="#9FB0C0"),
    "4_3": _p("chalet", "flowers", "#FFF1D6", "#8E5530", "#B57EDC", "#FFFFFF", "#5E8C6A", plinth="#9FB0C0"),
    # Star Valley: brick shops with string lights.
    "5_1": _p("city", "lanterns", "#C96A52", "#4B3F6E", "#4B3F6E", "#FFC93C", "#3FB8AF", plinth="#7A6A5A",
              sign="#4B3F6E"),
    "5_2": _p("city", "plants", "#8E7AA8", "#3F3560", "#E8483B", "#FFF1D6", "#FFC93C", plinth="#5F5482",
              sign="#3F3560"),
    "5_3": _p("city", "flowers", "#D9A066", "#5C3521", "#3FB8AF", "#FFF1D6", "#B57EDC", plinth="#7A6A5A"),
}
