#!/usr/bin/env python3
"""Writes the tuning inspector's content: its settings asset, the icons of the log view and of the watch
button, and the templates of the window (on its own overlay canvas), the panel, each agent and the log
line. Usage: python3 scripts/generate-inspector.py (then merge Lanthe/InspectorCanvas into the first
scene with scripts/merge-template.py --replace)."""
import json
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")

# ---------------------------------------------------------------- pictures

def write_png(path, size, pixel):
    """A size x size RGBA picture; pixel(x, y) gives (r, g, b, a) with y from the top."""
    raw = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(size)) for y in range(size))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


def disc_icon(colour, mark):
    """A coloured disc with a white mark (a set of (x, y) cells on an 8 x 8 grid) in it, 32 pixels."""
    def pixel(x, y):
        dx, dy = x + 0.5 - 16, y + 0.5 - 16
        inside = dx * dx + dy * dy <= 15 * 15
        if not inside:
            return (0, 0, 0, 0)
        if (x // 4, y // 4) in mark:
            return (255, 255, 255, 255)
        return colour + (255,)
    return pixel


BANG = {(3, 1), (4, 1), (3, 2), (4, 2), (3, 3), (4, 3), (3, 4), (4, 4), (3, 6), (4, 6)}
INFO = {(3, 1), (4, 1), (3, 3), (4, 3), (3, 4), (4, 4), (3, 5), (4, 5), (3, 6), (4, 6)}
CROSS = {(2, 2), (5, 2), (3, 3), (4, 3), (3, 4), (4, 4), (2, 5), (5, 5)}
EYE = {(2, 3), (3, 3), (4, 3), (5, 3), (2, 4), (3, 4), (4, 4), (5, 4), (1, 3), (6, 4), (1, 4), (6, 3)}


def write_icons():
    write_png(os.path.join(ROOT, "TextSprites", "error.png"), 32, disc_icon((214, 60, 60), BANG))
    write_png(os.path.join(ROOT, "TextSprites", "warning.png"), 32, disc_icon((230, 170, 30), BANG))
    write_png(os.path.join(ROOT, "TextSprites", "log.png"), 32, disc_icon((70, 130, 210), INFO))
    write_png(os.path.join(ROOT, "Lanthe", "Focus.png"), 32, disc_icon((60, 60, 70), EYE))
    write_png(os.path.join(ROOT, "Lanthe", "Close.png"), 32, disc_icon((60, 60, 70), CROSS))

# ---------------------------------------------------------------- templates


def colour(r, g, b, a=1.0):
    return {"r": r, "g": g, "b": b, "a": a}


def v2(x, y):
    return {"x": x, "y": y}


def ref(i):
    return {"id": i}


def call(target, method):
    return [{"target": ref(target), "method": method}]


class Template:
    """Builds one template file: objects in order, each with a rect transform, with local ids."""

    def __init__(self, name):
        self.objects = []
        self.next = 1
        self.root = self.add(name, None)

    def new_id(self):
        self.next += 1
        return self.next - 1

    def add(self, name, parent, anchor_min=(0, 0), anchor_max=(1, 1), pos=(0, 0), size=(0, 0), pivot=(0.5, 0.5),
            active=True):
        oid = self.new_id()
        rect = self.new_id()
        obj = {"id": oid, "name": name, "components": [{
            "id": rect, "type": "engine.RectTransform", "fields": {
                "m_anchorMin": v2(*anchor_min), "m_anchorMax": v2(*anchor_max),
                "m_anchoredPosition": {"x": pos[0], "y": pos[1], "z": 0}, "m_sizeDelta": v2(*size),
                "m_pivot": v2(*pivot)}}]}
        if parent is not None:
            obj["parent"] = parent
        if not active:
            obj["active"] = False
        self.objects.append(obj)
        obj["rect"] = rect
        return obj

    def comp(self, obj, kind, fields=None, enabled=True):
        cid = self.new_id()
        c = {"id": cid, "type": kind}
        if not enabled:
            c["enabled"] = False
        if fields:
            c["fields"] = fields
        obj["components"].append(c)
        return cid

    def image(self, obj, rgba, sprite="UISprite", raycast=True, sliced=True):
        fields = {"m_color": rgba, "m_raycastTarget": raycast}
        if sprite:
            fields["m_sprite"] = sprite
            if sliced:
                fields["m_type"] = 1
        return self.comp(obj, "engine.Image", fields)

    def text(self, obj, text, size, rgba=None, align=0, bold=False, raycast=False, overflow=False):
        fields = {"m_text": text, "m_fontSize": size, "m_color": rgba or colour(1, 1, 1), "m_alignment": align,
                  "m_raycastTarget": raycast}
        if bold:
            fields["m_fontStyle"] = 1
        if overflow:
            fields["m_horizontalOverflow"] = 1
            fields["m_verticalOverflow"] = 1
        return self.comp(obj, "engine.Text", fields)

    def write(self, path):
        objects = []
        for obj in self.objects:
            o = {k: v for k, v in obj.items() if k != "rect"}
            objects.append(o)
        full = os.path.join(ROOT, path + ".json")
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            json.dump({"kind": "template", "objects": objects}, f, indent=1)
            f.write("\n")


# Text anchors: 0 upper left, 1 upper centre, 3 middle left, 4 middle centre, 5 middle right.
PANEL = colour(0.13, 0.13, 0.16, 0.94)
AGENT = colour(0.2, 0.2, 0.25, 1)
FIELD = colour(0.1, 0.1, 0.12, 1)
ACCENT = colour(0.3, 0.55, 0.95, 1)
GREY = colour(0.75, 0.75, 0.8, 1)


def pulse(t, obj):
    """A size animation that pulses once: up by a tenth and back in a quarter of a second."""
    keys = [{"time": 0, "value": 0}, {"time": 0.5, "value": 0.08}, {"time": 1, "value": 0}]
    curve = {"m_keys": keys}
    return t.comp(obj, "SizeAnimation", {"curve": {"x": curve, "y": curve, "z": curve}, "duration": 0.25,
                                         "loop": False, "mode": 0})


def agent_base(name, kind, height=None):
    """The root every agent shares: background, label, watch button and pulse. Returns the parts."""
    t = Template(name)
    root = t.root
    t.image(root, AGENT)
    anim = pulse(t, root)
    label = t.add("Label", root["id"], (0, 1), (1, 1), (8, -6), (-70, 40), (0, 1))
    label_text = t.text(label, name, 22, GREY, 0, overflow=False)
    watch = t.add("Watch", root["id"], (1, 1), (1, 1), (-6, -6), (44, 44), (1, 1))
    watch_back = t.image(watch, colour(0.3, 0.7, 0.4, 1), "Knob", sliced=False)
    watch_button = t.comp(watch, "engine.Button", {"m_targetGraphic": ref(watch_back)})
    icon = t.add("Icon", watch["id"], (0, 0), (1, 1), (0, 0), (-10, -10))
    watch_icon = t.image(icon, colour(1, 1, 1), "Lanthe/Focus", raycast=False, sliced=False)
    fields = {"self": ref(root["rect"]), "sizeAnim": ref(anim), "watchButton": ref(watch_button),
              "watchButtonBack": ref(watch_back), "watchButtonIcon": ref(watch_icon), "noon": ref(label_text)}
    return t, root, fields


def input_field(t, parent, anchor_min, anchor_max, pos, size, agent_id=None):
    """An input field with its text; its edit, select and deselect go to the agent when given."""
    box = t.add("Input", parent, anchor_min, anchor_max, pos, size)
    back = t.image(box, FIELD)
    label = t.add("Text", box["id"], (0, 0), (1, 1), (0, 0), (-16, -8))
    text = t.text(label, "", 22, colour(1, 1, 1), 3)
    fields = {"m_targetGraphic": ref(back), "m_textComponent": ref(text)}
    if agent_id is not None:
        fields.update({"m_onEndEdit": call(agent_id, "InputEdit"), "m_onSelected": call(agent_id, "Select"),
                       "m_onDeselected": call(agent_id, "Deselect")})
    return box, t.comp(box, "engine.InputField", fields)


def slider_parts(t, track, fields):
    """A horizontal slider on the track object: its back, fill and round handle. Returns the slider."""
    t.image(track, FIELD)
    fill_area = t.add("Fill Area", track["id"], (0, 0), (1, 1), (0, 0), (0, 0))
    fill = t.add("Fill", fill_area["id"], (0, 0), (0, 1), (0, 0), (0, 0))
    t.image(fill, ACCENT, raycast=False)
    handle_area = t.add("Handle Slide Area", track["id"], (0, 0), (1, 1), (0, 0), (-20, 0))
    handle = t.add("Handle", handle_area["id"], (0, 0), (0, 1), (0, 0), (28, 12))
    t.image(handle, colour(1, 1, 1), "Knob", raycast=False, sliced=False)
    fields = dict(fields, m_fillRect=ref(fill["rect"]), m_handleRect=ref(handle["rect"]))
    return t.comp(track, "engine.Slider", fields)


def write_slider_agent():
    t, root, fields = agent_base("SliderAgent", "slider")
    agent_id = t.new_id()
    track = t.add("Slider", root["id"], (0, 0.5), (1, 0.5), (0, -10), (-40, 24))
    slider = slider_parts(t, track, {"m_minValue": 0, "m_maxValue": 1, "m_value": 0})
    t.comp(track, "engine.EventTrigger", {"m_pointerDown": call(agent_id, "PointerDown"),
                                          "m_pointerUp": call(agent_id, "PointerUp")})
    cur = t.add("Current", root["id"], (0, 0.5), (1, 0.5), (0, 24), (0, 30))
    cur_text = t.text(cur, "", 24, colour(1, 1, 1), 4)
    lo = t.add("Min", root["id"], (0, 0), (0.5, 0), (20, 6), (-20, 30), (0, 0))
    lo_text = t.text(lo, "", 18, GREY, 3)
    hi = t.add("Max", root["id"], (0.5, 0), (1, 0), (-20, 6), (-20, 30), (1, 0))
    hi_text = t.text(hi, "", 18, GREY, 5)
    fields.update({"slider": ref(slider), "currentText": ref(cur_text), "minText": ref(lo_text),
                   "maxText": ref(hi_text)})
    root["components"].append({"id": agent_id, "type": "VelkorTools.Lanthe.SliderAgent", "fields": fields})
    t.write("Lanthe/SliderAgent")


def write_counter_agent():
    t, root, fields = agent_base("CounterAgent", "counter")
    buttons = {}
    for name, amin, amax, pivot in (("Backward", (0, 0.5), (0, 0.5), (0, 0.5)), ("Forward", (1, 0.5), (1, 0.5), (1, 0.5))):
        x = 16 if name == "Backward" else -16
        b = t.add(name, root["id"], amin, amax, (x, -10), (80, 56), pivot)
        back = t.image(b, ACCENT)
        button = t.comp(b, "engine.Button", {"m_targetGraphic": ref(back)})
        label = t.add("Text", b["id"], (0, 0), (1, 1), (0, 0), (0, 0))
        buttons[name] = (button, t.text(label, "", 22, colour(1, 1, 1), 4))
    cur = t.add("Current", root["id"], (0.5, 0.5), (0.5, 0.5), (0, -10), (120, 56))
    cur_text = t.text(cur, "", 24, colour(1, 1, 1), 4)
    fields.update({"backwardButton": ref(buttons["Backward"][0]), "forwardButton": ref(buttons["Forward"][0]),
                   "backwardText": ref(buttons["Backward"][1]), "forwardText": ref(buttons["Forward"][1]),
                   "currentText": ref(cur_text)})
    t.comp(root, "VelkorTools.Lanthe.CounterAgent", fields)
    t.write("Lanthe/CounterAgent")


def write_input_agent():
    t, root, fields = agent_base("InputFieldAgent", "input")
    agent_id = t.new_id()
    _, field = input_field(t, root["id"], (0, 0.5), (1, 0.5), (0, -10), (-40, 56), agent_id)
    fields["input"] = ref(field)
    root["components"].append({"id": agent_id, "type": "VelkorTools.Lanthe.InputFieldAgent", "fields": fields})
    t.write("Lanthe/InputFieldAgent")


def write_toggle_agent():
    t, root, fields = agent_base("ToggleAgent", "toggle")
    toggle_id = t.new_id()
    track = t.add("Track", root["id"], (0.5, 0.5), (0.5, 0.5), (0, -10), (180, 56))
    track_image = t.image(track, colour(1, 1, 1), "Knob", sliced=False)
    t.comp(track, "engine.Button", {"m_targetGraphic": ref(track_image), "m_onClick": call(toggle_id, "Press")})
    knob = t.add("Knob", track["id"], (0.5, 0.5), (0.5, 0.5), (0, 0), (56, 56))
    knob_image = t.image(knob, colour(1, 1, 1), "Knob", raycast=False, sliced=False)
    caption = t.add("Caption", track["id"], (0, 0), (1, 1), (0, 0), (-40, 0))
    caption_text = t.text(caption, "", 22, colour(1, 1, 1), 3)
    root["components"].append({"id": toggle_id, "type": "NiceToggle", "fields": {
        "centerImage": ref(knob_image), "centerRT": ref(knob["rect"]), "backImage": ref(track_image),
        "backRT": ref(track["rect"]), "text": ref(caption_text), "offset": 0,
        "trueSet": {"text": "ON", "textColor": colour(1, 1, 1), "backColor": colour(0.3, 0.7, 0.4, 1)},
        "falseSet": {"text": "OFF", "textColor": colour(0.85, 0.85, 0.85), "backColor": colour(0.35, 0.35, 0.4, 1)}}})
    fields.update({"back": ref(track_image), "niceToggle": ref(toggle_id)})
    t.comp(root, "VelkorTools.Lanthe.ToggleAgent", fields)
    t.write("Lanthe/ToggleAgent")


def write_drop_agent():
    t, root, fields = agent_base("DropAgent", "drop")
    box = t.add("Dropdown", root["id"], (0, 0.5), (1, 0.5), (0, -10), (-40, 56))
    back = t.image(box, FIELD)
    caption = t.add("Label", box["id"], (0, 0), (1, 1), (0, 0), (-16, 0))
    caption_text = t.text(caption, "", 22, colour(1, 1, 1), 3)
    drop = t.comp(box, "engine.Dropdown", {"m_targetGraphic": ref(back), "m_captionText": ref(caption_text),
                                           "m_itemHeight": 44})
    fields["dropdown"] = ref(drop)
    t.comp(root, "VelkorTools.Lanthe.DropAgent", fields)
    t.write("Lanthe/DropAgent")


def write_vector_agent():
    t, root, fields = agent_base("VectorAgent", "vector")
    inputs = []
    for i, axis in enumerate("XYZ"):
        cell = t.add(axis, root["id"], (i / 3.0, 0.5), ((i + 1) / 3.0, 0.5), (0, -10), (-12, 56), active=False)
        agent_id = t.new_id()
        _, field = input_field(t, cell["id"], (0, 0), (1, 1), (0, 0), (0, 0), agent_id)
        cell["components"].append({"id": agent_id, "type": "VelkorTools.Lanthe.InputFieldAgent",
                                   "fields": {"self": ref(cell["rect"]), "input": ref(field)}})
        inputs.append(ref(agent_id))
    fields["inputs"] = inputs
    t.comp(root, "VelkorTools.Lanthe.VectorAgent", fields)
    t.write("Lanthe/VectorAgent")


def write_method_agent():
    t = Template("MethodAgent")
    root = t.root
    t.image(root, AGENT)
    anim = pulse(t, root)
    t.comp(root, "engine.LayoutElement", {"m_preferredHeight": 84, "m_minHeight": 84})
    label = t.add("Label", root["id"], (0, 0), (1, 1), (12, 0), (-200, -8), (0, 0.5))
    label_text = t.text(label, "", 22, colour(1, 1, 1), 3)
    run = t.add("Execute", root["id"], (1, 0.5), (1, 0.5), (-10, 0), (150, 60), (1, 0.5))
    back = t.image(run, ACCENT)
    button = t.comp(run, "engine.Button", {"m_targetGraphic": ref(back)})
    run_label = t.add("Text", run["id"], (0, 0), (1, 1), (0, 0), (0, 0))
    t.text(run_label, "Execute", 22, colour(1, 1, 1), 4, bold=True)
    t.comp(root, "VelkorTools.Lanthe.MethodAgent", {"self": ref(root["rect"]), "sizeAnim": ref(anim),
                                                     "noon": ref(label_text), "executeButton": ref(button)})
    t.write("Lanthe/MethodAgent")


def write_panel():
    t = Template("Panel")
    root = t.root
    t.image(root, PANEL)
    t.comp(root, "engine.VerticalLayoutGroup", {
        "m_padding": {"left": 12, "right": 12, "top": 10, "bottom": 12}, "m_spacing": 8,
        "m_childControlWidth": True, "m_childControlHeight": True, "m_childForceExpandWidth": True,
        "m_childForceExpandHeight": False})
    title = t.add("Title", root["id"], (0, 1), (1, 1), (0, 0), (0, 40))
    title_text = t.text(title, "", 20, colour(1, 1, 1), 3)
    methods = t.add("Methods", root["id"], (0, 1), (1, 1), (0, 0), (0, 0))
    t.comp(methods, "engine.VerticalLayoutGroup", {"m_spacing": 6, "m_childControlWidth": True,
                                                   "m_childControlHeight": True, "m_childForceExpandWidth": True,
                                                   "m_childForceExpandHeight": False})
    holder = t.add("Fields", root["id"], (0, 1), (1, 1), (0, 0), (0, 0))
    grid = t.comp(holder, "engine.GridLayoutGroup", {"m_cellSize": v2(300, 150), "m_spacing": v2(8, 8)})
    t.comp(root, "VelkorTools.Lanthe.Minion", {"title": ref(title_text), "self": ref(methods["rect"]),
                                                "fieldHolder": ref(holder["rect"]), "fieldLayout": ref(grid)})
    t.write("Lanthe/Panel")


def write_log_line():
    t = Template("LogLine")
    root = t.root
    t.text(root, "", 15.75, colour(0.9, 0.9, 0.9), 0)
    t.write("Lanthe/LogLine")


def scroll_page(t, parent, name, active):
    """A scrolling page over the body: a masked viewport and a content column that grows downwards."""
    page = t.add(name, parent, (0, 0), (1, 1), (0, 0), (-20, -20), active=active)
    viewport = t.add("Viewport", page["id"], (0, 0), (1, 1), (0, 0), (0, 0))
    t.image(viewport, colour(0, 0, 0, 0.01), None)
    t.comp(viewport, "engine.RectMask2D")
    column = t.add("Content", viewport["id"], (0, 1), (1, 1), (0, 0), (0, 0), (0.5, 1))
    t.comp(column, "engine.VerticalLayoutGroup", {"m_spacing": 10, "m_childControlWidth": True,
                                                  "m_childControlHeight": True, "m_childForceExpandWidth": True,
                                                  "m_childForceExpandHeight": False})
    t.comp(column, "engine.ContentSizeFitter", {"m_verticalFit": 2})
    t.comp(page, "engine.ScrollRect", {"m_content": ref(column["rect"]), "m_viewport": ref(viewport["rect"]),
                                       "m_horizontal": False, "m_vertical": True, "m_movementType": 2})
    return page, column


def tab_button(t, parent, name, x, window_id, method):
    b = t.add(name, parent, (0, 0), (0, 1), (x, 0), (180, -20), (0, 0.5))
    back = t.image(b, colour(0.18, 0.18, 0.22, 1))
    t.comp(b, "engine.Button", {"m_targetGraphic": ref(back), "m_onClick": call(window_id, method)})
    label = t.add("Text", b["id"], (0, 0), (1, 1), (0, 0), (0, 0))
    t.text(label, name, 26, colour(1, 1, 1), 4, bold=True)
    return back


def write_window():
    """The overlay canvas of the inspector, above every screen, with the window and its corner button."""
    t = Template("Lanthe")
    canvas = t.root
    t.comp(canvas, "engine.Canvas", {"m_renderMode": 0, "m_sortingOrder": 1000})
    t.comp(canvas, "engine.CanvasScaler", {"m_scaleMode": 1, "m_referenceResolution": v2(1080, 1920),
                                           "m_matchWidthOrHeight": 0.5})
    t.comp(canvas, "engine.GraphicRaycaster")
    window = t.add("Window", canvas["id"], (0, 0), (1, 1), (0, 0), (0, 0))
    window_id = t.new_id()

    header = t.add("Header", window["id"], (0, 1), (1, 1), (0, 0), (-120, 90), (0, 1), active=False)
    t.image(header, colour(0.1, 0.1, 0.13, 0.96), None)
    agents_back = tab_button(t, header["id"], "Agents", 10, window_id, "OpenAgents")
    logs_back = tab_button(t, header["id"], "Logs", 200, window_id, "OpenLogs")
    clear = t.add("Clear", header["id"], (0, 0), (0, 1), (390, 0), (140, -20), (0, 0.5))
    clear_back = t.image(clear, colour(0.45, 0.2, 0.2, 1))
    t.comp(clear, "engine.Button", {"m_targetGraphic": ref(clear_back), "m_onClick": call(window_id, "ClearLogs")})
    clear_label = t.add("Text", clear["id"], (0, 0), (1, 1), (0, 0), (0, 0))
    t.text(clear_label, "Clear", 24, colour(1, 1, 1), 4)
    size = t.add("Size", header["id"], (0, 0.5), (1, 0.5), (560, 0), (-580, 24), (0, 0.5))
    slider_parts(t, size, {"m_minValue": 0.25, "m_maxValue": 1.25, "m_value": 0.75,
                           "m_onValueChanged": call(window_id, "Resize")})

    # The body covers the upper screen: the board below takes touches under any UI.
    body = t.add("Body", window["id"], (0, 0.45), (1, 1), (0, -45), (0, -90), active=False)
    background = t.image(body, PANEL, None)
    agents_page, agents_content = scroll_page(t, body["id"], "AgentsPanel", True)
    logs_page, logs_content = scroll_page(t, body["id"], "LogsPanel", False)

    corner = t.add("LantheButton", window["id"], (1, 1), (1, 1), (-10, -10), (90, 90), (1, 1))
    corner_back = t.image(corner, colour(0.3, 0.55, 0.95, 0.85), "Knob", sliced=False)
    t.comp(corner, "engine.Button", {"m_targetGraphic": ref(corner_back), "m_onClick": call(window_id, "Toggle")})
    corner_label = t.add("Text", corner["id"], (0, 0), (1, 1), (0, 0), (0, 0))
    t.text(corner_label, "L", 44, colour(1, 1, 1), 4, bold=True)

    templates = {k: {"resource": "Lanthe/" + v} for k, v in (
        ("toggleAgent", "ToggleAgent"), ("fieldAgent", "InputFieldAgent"), ("dropAgent", "DropAgent"),
        ("sliderAgent", "SliderAgent"), ("counterAgent", "CounterAgent"), ("minionAgent", "Panel"),
        ("vectorAgent", "VectorAgent"), ("methodAgent", "MethodAgent"), ("logAgent", "LogLine"))}
    fields = dict(templates)
    fields.update({"self": ref(window["rect"]), "content": ref(agents_content["rect"]),
                   "agentsPanel": ref(agents_page["rect"]), "logsPanel": ref(logs_page["rect"]),
                   "logsHolder": ref(logs_content["rect"]), "header": ref(header["rect"]),
                   "background": ref(background), "agentsButtonImage": ref(agents_back),
                   "logsButtonImage": ref(logs_back), "settings": {"resource": "Lanthe/Settings"}})
    window["components"].append({"id": window_id, "type": "VelkorTools.Lanthe.LantheGUI", "fields": fields})
    t.write("Lanthe/InspectorCanvas")


def write_settings():
    asset = {"kind": "asset", "type": "VelkorTools.Lanthe.Settings", "fields": {
        "button": colour(0.3, 0.55, 0.95), "back": colour(0.85, 0.35, 0.3), "forward": colour(0.3, 0.7, 0.4),
        "dark": colour(0.18, 0.18, 0.22), "basic": "DejaVuSans", "focus": "Lanthe/Focus", "close": "Lanthe/Close",
        "size": 0.75, "headerFontSize": 21, "parapgraphFontSize": 12}}
    path = os.path.join(ROOT, "Lanthe", "Settings.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(asset, f, indent=1)
        f.write("\n")


def main():
    write_icons()
    write_settings()
    write_slider_agent()
    write_counter_agent()
    write_input_agent()
    write_toggle_agent()
    write_drop_agent()
    write_vector_agent()
    write_method_agent()
    write_panel()
    write_log_line()
    write_window()


if __name__ == "__main__":
    main()
