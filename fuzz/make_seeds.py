#!/usr/bin/env python3
"""Writes the seed corpus under fuzz/corpus/ (a few valid inputs per target and the nasty
cases each reader must survive) and the reproducers of open findings under fuzz/findings/.
Run from anywhere; files of the same name are replaced, other files are left alone."""
import json
import os
import sqlite3
import struct
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def put(target, name, data, kind="corpus"):
    folder = os.path.join(HERE, kind, target)
    os.makedirs(folder, exist_ok=True)
    if isinstance(data, str):
        data = data.encode("utf-8")
    with open(os.path.join(folder, name), "wb") as out:
        out.write(data)


def level_line(ident, side, extra="", cell=lambda k: "1" if k % 3 == 0 else "0"):
    fields = [ident] + ([extra] if extra else []) + [cell(k) for k in range(side * side)]
    return ",".join(fields)


# --- level packs: first byte = which of the sixteen resources
put("level_pack", "original_sizes", b"\x00" + "\n".join(
    [level_line("o5", 5), level_line("o10", 10), level_line("o15", 15)]).encode())
put("level_pack", "pack3_extra_fields_crlf", b"\x03" + "\r\n".join(
    [level_line("p3a", 5, "x,y"), level_line("p3b", 10, ",")]).encode() + b"\r\n")
put("level_pack", "pack9_cr_only_trailing_comma", b"\x09" + (
    level_line("p9", 5) + ",\r" + level_line("p9b", 5) + "\r").encode())
put("level_pack", "seventeen_levels_two_pages", b"\x00" + "\n".join(
    level_line("l%d" % i, 5) for i in range(17)).encode())
put("level_pack", "odd_cells", b"\x00" + "\n".join([
    level_line("big", 5, cell=lambda k: "99999999999999999999" if k == 0 else "1"),
    level_line("signs", 5, cell=lambda k: "-0" if k % 2 else "+1"),
    level_line("space", 5, cell=lambda k: " 1" if k == 3 else "0"),
    level_line("empty", 5, cell=lambda k: "" if k == 4 else "1"),
    level_line("", 5),
    "", ",", "a,b,c", "\n\n\n",
]).encode())
put("level_pack", "pack7_too_few_fields", b"\x07a\nb,c\nd,e,f\n" + level_line("p7", 5, "1,2").encode())
put("level_pack", "empty", b"\x05")

# --- a level on the play screen: the original set's text, its first level opened
put("level_board", "plain_10", level_line("b10", 10))
put("level_board", "other_integers_5", level_line("ints", 5, cell=lambda k: str([2, -1, 0, 1, 99999999999][k % 5])))
put("level_board", "full_15", level_line("full", 15, cell=lambda k: "1"))
put("level_board", "empty_20", level_line("none", 20, cell=lambda k: "0") + ",")
put("level_board", "checker_20", level_line("chk", 20, cell=lambda k: str((k + k // 20) % 2)))
put("level_board", "bad_then_good", "x,y\n,1,a\n" + level_line("", 5, cell=lambda k: "-0"))

# --- stored progress: TileColor NUL CompletedLevels NUL twelve little-endian ints
def progress(colour, completed, ints):
    return colour.encode() + b"\0" + completed.encode() + b"\0" + b"".join(
        struct.pack("<i", v) for v in ints)


put("stored_progress", "plain", progress("0.2,0.4,0.6,1", "a,b", [1] * 6 + [0] * 6))
put("stored_progress", "nan_colour", progress("nan,1,1,1", ",a,a,,", [2, -1, 0, 1]))
put("stored_progress", "huge_colour", progress("1e38,-3.4e38,3.4e38,1", "b", [0x7FFFFFFF] * 12))
put("stored_progress", "denormal_colour", progress("1e-45,0,0,1e-45", "", [-2147483648] * 12))
put("stored_progress", "short_colour", progress("0.5,0.5", "zz", []))
put("stored_progress", "extra_pieces", progress("1,1,1,1,1,garbage", "a," * 40, [1]))
put("stored_progress", "inf_text", progress("inf,-inf,1e39,0", "\xff\xfe", [0, 0, 0, 0, 0, 0, 0, 1]))
put("stored_progress", "nothing", b"")

# --- PNG pictures
def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(
        ">I", zlib.crc32(kind + body) & 0xFFFFFFFF)


def png(width, height, depth, colour, rows, interlace=0, extra=b"", crc_ok=True):
    head = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(
        ">IIBBBBB", width, height, depth, colour, 0, 0, interlace))
    data = chunk(b"IDAT", zlib.compress(rows))
    if not crc_ok:
        data = data[:-1] + bytes([data[-1] ^ 1])
    return head + extra + data + chunk(b"IEND", b"")


rgba_2x2 = png(2, 2, 8, 6, b"\0\xff\0\0\xff\0\xff\0\xff" + b"\0\0\0\xff\x80\xff\xff\xff\x00")
put("png", "rgba_2x2", rgba_2x2)
put("png", "palette_3x1", png(3, 1, 8, 3, b"\0\0\1\2",
                               extra=chunk(b"PLTE", b"\xff\0\0\0\xff\0\0\0\xff")))
put("png", "grey16_2x2", png(2, 2, 16, 0, b"\0\x00\x01\xff\xff\0\x12\x34\x56\x78"))
put("png", "interlaced_4x4", png(4, 4, 8, 2, b"".join(b"\0" + b"\x10\x20\x30" * 4 for _ in range(4)),
                                  interlace=1))
put("png", "truncated", rgba_2x2[:40])
put("png", "bad_crc", png(2, 2, 8, 6, b"\0" * 18, crc_ok=False))
put("png", "huge_header", png(1000000, 1000000, 8, 6, b"\0" * 16))
put("png", "wide_header", png(0x7FFFFFFF, 1, 8, 6, b"\0" * 16))
put("png", "zero_size", png(0, 0, 8, 6, b""))
put("png", "missing_palette", png(2, 1, 8, 3, b"\0\0\1"))

# Open findings (see findings/README.md): an ancillary chunk that claims ~1.7 GB.
for kind, name in [(b"tEXt", "text"), (b"sPLT", "palette")]:
    claim = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 2, 2, 8, 6, 0, 0, 0)) + \
        struct.pack(">I", 0x69000000) + kind
    put("png", "%s-chunk-claims-1.7gb" % name, claim, "findings")
    if kind == b"tEXt":
        put("sprite", "text-chunk-claims-1.7gb", b"{}\0" + claim, "findings")

# --- WAV clips
def wav(channels=1, rate=22050, bits=16, fmt=1, frames=b"\1\0\2\0\3\0\4\0", fmt_size=16,
        data_size=None, order=("fmt ", "data"), extra=b""):
    fmt_body = struct.pack("<HHIIHH", fmt, channels, rate, (rate * channels * 2) & 0xFFFFFFFF, channels * 2, bits)
    fmt_body = (fmt_body + b"\0" * 32)[:fmt_size]
    parts = {"fmt ": b"fmt " + struct.pack("<I", fmt_size) + fmt_body,
             "data": b"data" + struct.pack("<I", len(frames) if data_size is None else data_size)
             + frames + (b"\0" if len(frames) % 2 else b"")}
    body = b"WAVE" + extra + b"".join(parts[p] for p in order)
    return b"RIFF" + struct.pack("<I", len(body)) + body


put("wav", "mono", wav())
put("wav", "stereo_odd_bytes", wav(channels=2, frames=b"\1\0\2\0\3\0\4\0\5\0\6"))
put("wav", "extensible_with_list", wav(fmt=0xFFFE, fmt_size=40, extra=b"LIST\3\0\0\0abc\0"))
put("wav", "data_size_overflow", wav(data_size=0xFFFFFFFF))
put("wav", "data_before_format", wav(order=("data", "fmt ")))
put("wav", "short_format", wav(fmt_size=14))
put("wav", "zero_rate", wav(rate=0))
put("wav", "huge_rate_many_channels", wav(rate=0xFFFFFFFF, channels=7))
put("wav", "eight_bit", wav(bits=8))
put("wav", "header_only", b"RIFF\4\0\0\0WAVE")

# --- sprites: sidecar NUL PNG
def sprite(sidecar, picture=rgba_2x2):
    text = sidecar if isinstance(sidecar, str) else json.dumps(sidecar)
    return text.encode() + b"\0" + picture


put("sprite", "defaults", sprite("{}"))
put("sprite", "nearest_pixel_art", sprite({"pixelsPerUnit": 1, "pivot": [0, 1], "filter": "nearest"}))
put("sprite", "denormal_ppu", sprite('{"pixelsPerUnit": 1e-45, "pivot": [0.5, 0.5]}'))
put("sprite", "huge_pivot", sprite('{"pixelsPerUnit": 3e38, "pivot": [3e38, -3e38]}'))
put("sprite", "wrong_types", sprite('{"pixelsPerUnit": "100", "pivot": [1], "filter": 3}'))
put("sprite", "not_json", sprite("{\"pixelsPerUnit\": "))
put("sprite", "array_sidecar", sprite("[1, 2]"))
put("sprite", "sidecar_without_picture", b'{"filter": "nearest"}')
put("sprite", "bad_picture", sprite("{}", rgba_2x2[:30]))

# --- scenes
def dump(value):
    return json.dumps(value, separators=(",", ":"))


put("scene", "small_menu", dump({
    "camera": {"size": 5, "position": [0, 0, -10], "clearColor": "#336699"},
    "objects": [
        {"name": "Title", "text": {"text": "PLAY", "size": 1, "color": [1, 1, 1], "align": "left"},
         "collider": {"size": [4, 1]}, "sounds": ["click"]},
        {"name": "Box", "sprite": {"path": "Demo/Box", "order": 2}, "scale": [2, 2],
         "children": [{"template": "Tile", "name": "T", "position": [1, 0]}]},
        {"name": "Canvas", "canvas": {"referenceHeight": 100}, "children": [
            {"name": "OK", "button": {"size": [10, 5], "outlineWidth": 1}, "outline": {},
             "text": {"text": "OK"}}]}]}))
put("scene", "board_controllers", dump({"objects": [
    {"name": "Main Camera", "behaviours": [{"type": "CameraZoom"}, {"type": "Camera2D"}]},
    {"name": "Grid", "sounds": ["click", "click"], "behaviours": [
        {"type": "Grid", "fields": {"LineThickness": -1e30, "Size": "big"}}]},
    {"name": "Undo", "collider": {}, "behaviours": [{"type": "Undo"}]},
    {"name": "Back", "behaviours": [{"type": "ReturnButton", "fields": {"Target": 5}}]},
    {"name": "Button", "behaviours": [{"type": "Button", "fields": {"Type": 99}}]},
    {"template": "Meta", "name": "M"}]}))
put("scene", "extreme_numbers", dump({
    "camera": {"size": 1e-30, "position": [3e38, -3e38]},
    "objects": [
        {"name": "Huge", "scale": 3e38, "position": [3e38, 3e38, 3e38],
         "sprite": {"path": "Demo/Box", "order": 2147483647}},
        {"name": "Tiny", "scale": [1e-45, 1e-45], "collider": {"size": [3e38, 3e38], "order": -2147483648}},
        {"name": "BigText", "text": {"text": "W" * 40, "size": 3e38}},
        {"name": "Mesh", "mesh": {"size": [3e38, 1], "uv": [0, 0, 1e30, -1e30], "pivot": [1e30, 0]}}]}))
def nested(depth):
    tree = {"name": "leaf", "sprite": {}}
    for level in range(depth):
        tree = {"name": "n%d" % level, "scale": 2, "children": [tree]}
    return dump({"objects": [tree]})


put("scene", "nesting_at_limit", nested(63))
put("scene", "nesting_too_deep", nested(70))
with open(os.path.join(HERE, "..", "data", "scenes", "level1.json"), "rb") as shipped_play:
    put("scene", "play_shipped", dump(json.load(shipped_play)))
put("scene", "wrong_shapes", '{"objects":[{"name":1},{"template":"NoSuch"}],"camera":[]}')
put("scene", "unknown_behaviour", dump({"objects": [{"name": "X", "behaviours": [{"type": "Nope"}]}]}))
put("scene", "not_json", '{"objects": [')
put("scene", "bad_paths", dump({"objects": [
    {"name": "A", "sprite": {"path": "../../etc/passwd"}, "sounds": ["/dev/zero", "..\\x"]},
    {"name": "B", "mesh": {"texture": "Demo/"}, "sprite": {"path": ""}}]}))

# --- templates
with open(os.path.join(HERE, "..", "data", "templates", "Tile.json"), "rb") as shipped_tile:
    put("template", "tile_shipped", shipped_tile.read())
put("template", "meta_reference", dump({"template": "Meta", "name": "Copy",
                                        "children": [{"template": "Tile", "name": "Inner"}]}))
put("template", "controllers_with_fields", dump({"name": "G", "behaviours": [
    {"type": "Tile"}, {"type": "Meta", "fields": {"Vertical": "yes"}},
    {"type": "Grid", "fields": []}, {"type": "Button", "fields": {"Size": 1e300}}]}))
put("template", "extreme_text", dump({"name": "T", "text": {"text": "\u00e9\u4e2d\U0001F600" * 5, "size": 1e20},
                                      "outline": {"distance": [3e38, 3e38]}}))
put("template", "no_name", '{"children": []}')
put("template", "array", "[]")

# --- preference files: small pages keep them small
def store(name, statements, page_size=512, target="preference_file", kind="corpus"):
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "p.sqlite3")
        db = sqlite3.connect(path)
        db.execute("PRAGMA page_size=%d" % page_size)
        db.execute("PRAGMA journal_mode=DELETE")
        for statement in statements:
            db.execute(statement)
        db.commit()
        db.execute("VACUUM")
        db.close()
        with open(path, "rb") as f:
            put(target, name, f.read(), kind)


TABLE = "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)"
store("game_store", [TABLE,
                     "INSERT INTO prefs VALUES ('TileColor', '0.2,0.4,0.6,1')",
                     "INSERT INTO prefs VALUES ('CompletedLevels', 'a,b')",
                     "INSERT INTO prefs VALUES ('LockX', 1)",
                     "INSERT INTO prefs VALUES ('o5', '1,0,X,')"])
store("odd_values", [TABLE,
                     "INSERT INTO prefs VALUES ('TileColor', 'nan,1,1,1')",
                     "INSERT INTO prefs VALUES ('LowFPS', 99999999999)",
                     "INSERT INTO prefs VALUES ('real', 1.5)",
                     "INSERT INTO prefs VALUES ('blob', x'00ff')",
                     "INSERT INTO prefs VALUES ('CompletedLevels', x'ff00fe')",
                     "INSERT INTO prefs VALUES (x'6b00', 'embedded nul key')",
                     "INSERT INTO prefs VALUES ('bad utf8', CAST(x'c3286f' AS TEXT))"])
store("other_shape", ["CREATE TABLE prefs (name TEXT, number INTEGER)",
                      "INSERT INTO prefs VALUES ('x', 1)"])
store("view_not_table", ["CREATE TABLE real_prefs (key TEXT, value)",
                         "INSERT INTO real_prefs VALUES ('LockX', 1)",
                         "CREATE VIEW prefs AS SELECT key, value FROM real_prefs"])
store("trigger_refuses_writes", [TABLE,
                                 "CREATE TRIGGER no_insert BEFORE INSERT ON prefs "
                                 "BEGIN SELECT RAISE(ABORT, 'refused'); END"])
store("duplicate_keys", ["CREATE TABLE prefs (key TEXT, value)",
                         "INSERT INTO prefs VALUES ('LockX', 1)",
                         "INSERT INTO prefs VALUES ('LockX', 'two')",
                         "INSERT INTO prefs VALUES (NULL, 3)"])
with open(os.path.join(HERE, "corpus", "preference_file", "game_store"), "rb") as f:
    good = f.read()
# Open findings (see findings/README.md): schema objects in the file that run without end.
ENDLESS = "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c)"
store("view-endless-rows", ["CREATE VIEW prefs AS %s SELECT 'k' AS key, x AS value FROM c" % ENDLESS],
      kind="findings")
store("trigger-endless-insert", [TABLE, "CREATE TRIGGER slow BEFORE INSERT ON prefs BEGIN "
                                 "SELECT count(*) FROM (%s SELECT x FROM c); END" % ENDLESS],
      kind="findings")
put("preference_file", "truncated_store", good[:700])
put("preference_file", "header_only", good[:100])
put("preference_file", "not_a_database", b"this is not a preference store\n")
put("preference_file", "empty", b"")

# --- board states: first byte = size (5, 10, 15, 20 by value % 4)
put("board_state", "clean_5", b"\x00" + b"1,0,X," * 8 + b"1,")
put("board_state", "messy_10", b"\x01" + b",,1,,X,,abc,1,-1, ,x,X,1" + b",1" * 120)
put("board_state", "solved_5", b"\x00" + ",".join(
    "1" if k % 3 == 0 else "0" for k in range(25)).encode())
put("board_state", "too_long_15", b"\x02" + b"X," * 400)
put("board_state", "no_commas_20", b"\x03" + b"1X" * 50 + b"\xff\xfe")
put("board_state", "only_commas_20", b"\x03" + b"," * 200)
put("board_state", "empty_string", b"\x01")
