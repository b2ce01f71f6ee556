"""Writes the shared widget templates (data/templates/*.json). An outlined label's text is
written once, on "Text"; its six copies "Border1".."Border6" carry only their place, colour and
order, and the widget copies the text into them when it is created.

    python3 tools/art/widgets/make_widget_templates.py
"""

import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
TEMPLATES = os.path.join(ROOT, "data", "templates")
FONT = "DejaVuSans-Bold"
OUTLINE = "#2b2b33"


def r4(v):
    return round(v, 4) + 0.0


def outlined(text, size, order, radius=None, color="#ffffff", align="center", name="Text",
             offsets=None):
    """A text with its six outline copies around it at 30, 90, ... 330 degrees."""
    radius = 0.07 * size if radius is None else radius
    if offsets is None:
        offsets = [(r4(radius * math.cos(math.radians(a))), r4(radius * math.sin(math.radians(a))))
                   for a in (30, 90, 150, 210, 270, 330)]
    return {
        "name": name,
        "text": {"text": text, "font": FONT, "size": size, "color": color, "order": order,
                 "align": align},
        "children": [{"name": "Border%d" % (i + 1), "position": list(p),
                      "text": {"color": OUTLINE, "order": order - 1}}
                     for i, p in enumerate(offsets)],
    }


def sprite(name, path, order, color="#ffffff", position=None, scale=None):
    o = {"name": name, "sprite": {"path": path, "color": color, "order": order}}
    if position is not None:
        o["position"] = position
    if scale is not None:
        o["scale"] = scale
    return o


def button(name, rim, label, label_size, collider, tag=None, behaviour=None, offsets=None):
    """A button's parts: a dark rim, the theme border, the theme face and an outlined label."""
    o = {"name": name}
    if tag is not None:
        o["tag"] = tag
    o["collider"] = {"size": collider}
    if behaviour is not None:
        o["behaviours"] = [{"type": behaviour}]
    o["children"] = [
        sprite("BorderBlack", rim + "BorderBlack", 2, "#1e1e24"),
        sprite("Border", rim + "Border", 3, "#c0c0c0"),
        sprite("Background", rim + "Background", 4, "#808080"),
        outlined(label, label_size, 6, offsets=offsets),
    ]
    return o


def templates():
    # The back button, exactly as the play screen has always drawn it.
    back_offsets = [(0.0303, 0.0175), (0, 0.035), (-0.0303, 0.0175), (-0.0303, -0.0175),
                    (0, -0.035), (0.0303, -0.0175)]
    yield "BackButton", button("BackButton", "Board/Back", "BACK", 0.5, [2.1, 1.0],
                               tag="ReturnButton", behaviour="ReturnButton",
                               offsets=back_offsets)
    # A simple button's parts; the scene adds its tag and its behaviour.
    yield "SimpleButton", button("SimpleButton", "Widgets/Button", "BUTTON", 0.5, [3.1, 1.0])
    yield "BoldLabel", {
        "name": "BoldLabel",
        "behaviours": [{"type": "BoldLabel"}],
        "children": [outlined("LABEL", 0.6, 6)],
    }
    yield "LabelColored", {
        "name": "LabelColored",
        "behaviours": [{"type": "LabelColored"}],
        "children": [
            sprite("BorderDark", "Widgets/HeadingBorderDark", 2, "#404040"),
            sprite("BorderLight", "Widgets/HeadingBorderLight", 3, "#c0c0c0"),
            sprite("Background", "Widgets/HeadingBackground", 4, "#808080"),
            outlined("HEADING", 0.8, 6),
        ],
    }
    yield "ProgressBar", {
        "name": "ProgressBar",
        "behaviours": [{"type": "ProgressBar"}],
        "children": [
            sprite("BorderLight", "Widgets/BarFrame", 6, "#c0c0c0"),
            sprite("BorderBlack2", "Widgets/BarTrough", 7, "#202020"),
            # The fill grows from the trough's left end; a scale of 3.86 is a full bar.
            sprite("Background", "Widgets/BarFill", 8, "#606060", position=[-1.93, 0],
                   scale=[3.86, 1]),
            outlined("", 0.3, 10),
        ],
    }
    for name, label in (("NextButton", ">"), ("PrevButton", "<")):
        yield name, button(name, "Widgets/Page", label, 0.7, [1.2, 1.2], tag=name,
                           behaviour=name)


def main():
    for name, body in templates():
        path = os.path.join(TEMPLATES, name + ".json")
        with open(path, "w") as f:
            json.dump(body, f, indent=1)
            f.write("\n")
        print(os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main()
