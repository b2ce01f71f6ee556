#!/usr/bin/env python3
"""Writes the level browsing screens' templates and scenes:
data/templates/LevelButton.json, DifficultySelectButton.json, SizeSelectButton.json,
ResetLevelBox.json and data/scenes/DifficultySelect.json, PackDifficultySelect.json,
LevelSelect.json. The outlined-label and sprite entries are the shared widgets' helpers.

    python3 tools/art/browsing/make_browsing_scenes.py"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "widgets"))

from make_widget_templates import FONT, outlined, sprite  # noqa: E402

TEMPLATES = os.path.join(ROOT, "data", "templates")
SCENES = os.path.join(ROOT, "data", "scenes")


def view(name, centre, size):
    """A view area for the camera fit: its position is the centre, its scale the size."""
    return {"name": name, "position": list(centre), "scale": list(size)}


def camera_objects(portrait, landscape):
    return [{"name": "Main Camera", "behaviours": [{"type": "Camera2D"}]},
            view("ViewPortrait", *portrait), view("ViewLandscape", *landscape)]


def heading(text, position, text_size, scale=1.0, offset=0.0):
    """The shared coloured heading, retitled; `offset` moves its parts right of its origin
    (the screens place the origin, the parts sit where the layout wants the banner)."""
    shifted = [offset, 0]
    label = dict(outlined(text, text_size, 6), position=shifted)
    if isinstance(scale, list):
        # A banner stretched wider than tall keeps its letters' shape.
        label["scale"] = [round(scale[1] / scale[0], 4), 1]
    return {
        "template": "LabelColored", "position": list(position), "scale": scale,
        "children": [
            {"name": "BorderDark", "position": shifted},
            {"name": "BorderLight", "position": shifted},
            {"name": "Background", "position": shifted},
            label,
        ]}


# --- templates ------------------------------------------------------------------------------

def level_button():
    return {
        "name": "LevelButton", "tag": "LevelButton",
        "collider": {"size": [1.28, 1.28]},
        "behaviours": [{"type": "LevelButton"}],
        "children": [
            sprite("BorderLight", "Browsing/LevelFrame", 3, "#c0c0c0"),
            sprite("White", "Browsing/LevelFace", 4),
            {"name": "Background", "sprite": {"order": 5}},
            outlined("1", 0.56, 7, radius=0.02, color="#404040"),
        ],
    }


def difficulty_select_button():
    """A size or tutorial button without a bar: face, rim and an outlined label."""
    return {
        "name": "DifficultySelectButton", "tag": "DifficultySelectButton",
        "collider": {"size": [5.6, 2.1]},
        "behaviours": [{"type": "DifficultySelectButton"}],
        "children": [
            sprite("Border", "Browsing/SizeBorder", 2, "#c0c0c0"),
            sprite("Background", "Browsing/SizeFace", 3, "#808080"),
            dict(outlined("5 x 5", 0.62, 6), position=[0, 0.42]),
        ],
    }


def size_select_button():
    """A size button: the label above the bar of solved levels."""
    return {"template": "DifficultySelectButton", "name": "SizeSelectButton",
            "children": [{"template": "ProgressBar", "position": [0, -0.4], "scale": 1.2}]}


DIALOG_BUTTON = {"size": [0.412, 0.094]}


def dialog_button(name, tag, label, y):
    return {
        "name": name, "tag": tag, "position": [0, y],
        "collider": DIALOG_BUTTON,
        "behaviours": [{"type": "ResetLevelButton"}],
        "children": [
            sprite("Border", "Browsing/DialogButtonBorder", 16, "#c0c0c0"),
            sprite("Background", "Browsing/DialogButtonFace", 17, "#808080"),
            outlined(label, 0.036, 20, radius=0.0022),
        ],
    }


def reset_level_box():
    """The reset-level dialog, in units of its own scale (about 15 in portrait, 28 in
    landscape): a panel over a shade of the screen, a message, the three buttons and the
    cancel badge in the top-right corner."""
    return {
        "name": "ResetLevelBox",
        "behaviours": [{"type": "ResetLevel"}],
        "children": [
            {"name": "Shade", "scale": [2.2, 2.2],
             "sprite": {"path": "Browsing/Shade", "color": [0, 0, 0, 0.45], "order": 13}},
            sprite("Background", "Browsing/DialogPanel", 14, "#e0e0e0"),
            sprite("Border", "Browsing/DialogBorder", 15, "#c0c0c0"),
            dict(outlined("WHAT WOULD YOU\nLIKE TO DO?", 0.032, 20, radius=0.002,
                          color="#202020"), position=[0, 0.11]),
            dialog_button("YesButton", "ResetLevelYes", "RESTART", -0.02),
            dialog_button("ViewButton", "ViewSolution", "VIEW SOLUTION", -0.02),
            dialog_button("NoButton", "ResetLevelNo", "PLAY", -0.13),
            {"name": "CancelButton", "tag": "CancelButton", "position": [0.217, 0.177],
             "collider": {"size": [0.07, 0.07]},
             "sprite": {"path": "Browsing/Cancel", "color": "#404040", "order": 18}},
        ],
    }


# --- scenes ---------------------------------------------------------------------------------

def size_screen(controller, screen, title, sizes_at, tutorial, portrait_view, landscape_view):
    objects = [{"name": screen, "sounds": ["Browsing/level", "Browsing/back"],
                "behaviours": [{"type": controller}]}]
    objects += camera_objects(portrait_view, landscape_view)
    objects.append({"template": "Background"})
    # The heading's origin is where the screens put it; its banner sits centred over the
    # portrait column and, in landscape, over the left column.
    objects.append(heading(title, (-1.07, 3.48), 0.7, offset=1.07))
    names = ("Button5x5", "Button10x10", "Button15x15", "Button20x20")
    for name, label, y in zip(names, ("5 x 5", "10 x 10", "15 x 15", "20 x 20"), sizes_at):
        objects.append({"template": "SizeSelectButton", "name": name, "position": [0, y],
                        "children": [dict(outlined(label, 0.62, 6), position=[0, 0.42])]})
    if tutorial:
        objects.append({
            "template": "DifficultySelectButton", "name": "TutorialSelectButton",
            "position": [0, 1.85], "collider": {"size": [5.6, 1.4]},
            "children": [sprite("Border", "Browsing/TutorialBorder", 2, "#c0c0c0"),
                         sprite("Background", "Browsing/TutorialFace", 3, "#808080"),
                         dict(outlined("TUTORIAL", 0.62, 6), position=[0, 0])]})
    objects.append({"template": "BackButton"})
    return {"camera": {"size": 6.5}, "objects": objects}


# Level buttons: two groups of four by four on a pitch of two units; group 2 stands right of
# group 1 so landscape's runs of four read across both.
PITCH = 2.0
ROWS_Y = (1.0, -1.0, -3.0, -5.0)
GROUP2_X = 8.0
BUTTON_SCALE = 1.35


def level_group(name, x):
    children = []
    for k in range(16):
        row, col = divmod(k, 4)
        children.append({"template": "LevelButton", "name": "LevelButton%d" % (k + 1),
                         "position": [col * PITCH, ROWS_Y[row]], "scale": BUTTON_SCALE})
    return {"name": name, "position": [x, 0], "children": children}


def level_select():
    objects = [{"name": "LevelSelect",
                "sounds": ["Browsing/level", "Browsing/back", "Browsing/page"],
                "behaviours": [{"type": "LevelSelectScreen"}]}]
    objects += camera_objects(((3.0, -2.8), (8.6, 14.8)), ((7.0, -2.8), (16.6, 14.8)))
    objects.append({"template": "Background"})
    objects.append(heading("LEVEL SELECT:  EASY", (3.0, 3.3), 0.46, scale=[1.3, 1.05]))
    objects.append(level_group("LevelButtons1", 0.0))
    objects.append(level_group("LevelButtons2", GROUP2_X))
    # The previous-page button stays put; the next-page button is placed by the screen.
    objects.append({"template": "PrevButton", "position": [0.962, -8.32], "scale": 1.2})
    objects.append({"template": "NextButton", "position": [5.038, -8.32], "scale": 1.2})
    objects.append({"template": "BackButton"})
    objects.append({"template": "ResetLevelBox", "position": [2.96, -0.41], "scale": [15, 16]})
    return {"camera": {"size": 7.6}, "objects": objects}


def write(folder, name, body):
    path = os.path.join(folder, name + ".json")
    with open(path, "w") as f:
        json.dump(body, f, indent=1)
        f.write("\n")
    print(os.path.relpath(path, ROOT))


def main():
    write(TEMPLATES, "LevelButton", level_button())
    write(TEMPLATES, "DifficultySelectButton", difficulty_select_button())
    write(TEMPLATES, "SizeSelectButton", size_select_button())
    write(TEMPLATES, "ResetLevelBox", reset_level_box())
    write(SCENES, "DifficultySelect",
          size_screen("DifficultySelectScreen", "DifficultySelect", "SELECT SIZE",
                      (-0.17, -2.37, -4.57, -6.77), True,
                      ((0, -0.9), (7.4, 11.6)), ((0, -0.2), (13.4, 9.4))))
    write(SCENES, "PackDifficultySelect",
          size_screen("PackDifficultySelectScreen", "PackDifficultySelect", "SELECT SIZE",
                      (1.5, -0.7, -2.9, -5.11), False,
                      ((0, -1.25), (7.4, 11.5)), ((0, -0.2), (13.4, 9.4))))
    write(SCENES, "LevelSelect", level_select())


if __name__ == "__main__":
    main()
