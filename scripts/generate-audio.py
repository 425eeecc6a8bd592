#!/usr/bin/env python3
"""Writes the audio demo's content into content/: four sounds synthesised here (two effects and two music
loops, 16-bit mono WAVE at 22050 Hz), their audio-data assets, and the demo scene whose buttons and slider
drive the audio manager. Every value comes from the tables below, so running it again gives the same bytes:
python3 scripts/generate-audio.py [CONTENT_DIR]"""
import importlib.util
import math
import os
import struct
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
RATE = 22050


# ------------------------------------------------------------------------------------------- synthesis

def note_frequency(name):
    """"A4" -> 440 Hz; sharps as "C#5"."""
    names = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3, "G": -2, "G#": -1, "A": 0,
             "A#": 1, "B": 2}
    pitch, octave = name[:-1], int(name[-1])
    return 440.0 * 2.0 ** ((names[pitch] + 12 * (octave - 4)) / 12.0)


def square(phase):
    return 1.0 if (phase % 1.0) < 0.5 else -1.0


def triangle(phase):
    p = phase % 1.0
    return 4.0 * p - 1.0 if p < 0.5 else 3.0 - 4.0 * p


def envelope(t, length, attack=0.005, release=0.05):
    """Rises over `attack`, falls to zero over the last `release` seconds: notes never click."""
    if t < attack:
        return t / attack
    if t > length - release:
        return max(0.0, (length - t) / release)
    return 1.0


def laser():
    length = 0.35
    out = []
    phase = 0.0
    for i in range(int(length * RATE)):
        t = i / RATE
        freq = 1400.0 * (200.0 / 1400.0) ** (t / length)  # exponential fall
        phase += freq / RATE
        out.append(0.5 * square(phase) * envelope(t, length, 0.002, 0.12) * (1.0 - 0.6 * t / length))
    return out


def power_up():
    notes = ["C5", "E5", "G5", "C6"]
    step = 0.12
    length = step * len(notes) + 0.2
    out = []
    phase = 0.0
    for i in range(int(length * RATE)):
        t = i / RATE
        index = min(int(t / step), len(notes) - 1)
        vibrato = 1.0 + 0.01 * math.sin(2 * math.pi * 6.0 * t)
        phase += note_frequency(notes[index]) * vibrato / RATE
        out.append(0.55 * triangle(phase) * envelope(t, length, 0.004, 0.2))
    return out


def music(tempo, melody, bass):
    """A loop of whole beats: `melody` and `bass` are lists of (note or None, beats)."""
    beat = 60.0 / tempo
    total_beats = sum(b for _, b in melody)
    assert total_beats == sum(b for _, b in bass), "the two voices must last as long"
    frames = int(round(total_beats * beat * RATE))
    out = [0.0] * frames

    def render(voice, wave, gain):
        start = 0.0
        for note, beats in voice:
            length = beats * beat
            if note:
                freq = note_frequency(note)
                first = int(round(start * RATE))
                count = int(round(length * RATE))
                for k in range(count):
                    if first + k >= frames:
                        break
                    t = k / RATE
                    out[first + k] += gain * wave(freq * t) * envelope(t, length, 0.01, 0.06)
            start += length

    render(melody, square, 0.18)
    render(bass, triangle, 0.35)
    return out


def write_wav(path, samples):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    data = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(s * 32767))))) for s in samples)
    header = struct.pack("<4sI4s4sIHHIIHH4sI", b"RIFF", 36 + len(data), b"WAVE", b"fmt ", 16, 1, 1, RATE,
                         RATE * 2, 2, 16, b"data", len(data))
    with open(full, "wb") as f:
        f.write(header + data)


# -------------------------------------------------------------------------------------------- content

def load_level_script():
    """The level script's scene-object builder and JSON writer, so both scripts write files alike."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "generate-levels.py")
    module_source = importlib.util.spec_from_file_location("generate_levels", path)
    module = importlib.util.module_from_spec(module_source)
    module_source.loader.exec_module(module)  # it writes nothing unless run as a script
    module.ROOT = ROOT
    return module


LEVELS = load_level_script()
SFX, MUSIC = 0, 1

# name: (clip, channel, volume, loop, spatial blend)
SOUNDS = {
    "Laser": (laser, SFX, 0.9, False, 1.0),  # played by a positional object in the world
    "PowerUp": (power_up, SFX, 0.8, False, 0.0),
    "Music_1": (lambda: music(128, [("E5", 1), ("G5", 1), ("A5", 2), ("G5", 1), ("E5", 1), ("D5", 2),
                                    ("C5", 1), ("D5", 1), ("E5", 1), ("G5", 1), ("E5", 2), (None, 2)],
                              [("C3", 4), ("A2", 4), ("F2", 4), ("G2", 4)]), MUSIC, 0.6, True, 0.0),
    "Music_2": (lambda: music(150, [("A4", 1), ("C5", 1), ("E5", 1), ("A5", 1), ("G5", 2), ("E5", 2),
                                    ("F5", 1), ("E5", 1), ("D5", 1), ("C5", 1), ("B4", 2), ("E4", 2)],
                              [("A2", 4), ("C3", 4), ("D3", 4), ("E3", 4)]), MUSIC, 0.6, True, 0.0),
}


def write_sounds():
    for name, (make, channel, volume, loop, spatial) in SOUNDS.items():
        write_wav("Sounds/%s.wav" % name, make())
        LEVELS.write("Audio/%s.json" % name, {
            "kind": "asset", "type": "VelkorTools.AudioManager.AudioData",
            "fields": {"audioClip": "Sounds/" + name, "channel": channel, "loop": loop, "volume": volume,
                       "spatialBlend": spatial}})


# The scene: a camera (the listener), a light, the manager with its two pools, a positional speaker low on
# the right of the view, and a canvas of buttons (two columns) with the volume slider.
BUTTONS = [
    ("Music 1", "OnBtnMusic1"), ("Music 2", "OnBtnMusic2"),
    ("Pause 1", "OnBtnPauseMusic1"), ("Pause 2", "OnBtnPauseMusic2"),
    ("Resume 1", "OnBtnResumeMusic1"), ("Resume 2", "OnBtnResumeMusic2"),
    ("Mute music", "OnBtnMuteMusic"), ("Mute SFX", "OnBtnMuteSFX"),
    ("Laser", "OnBtnLaser"), ("Power-up", "OnBtnPowerup"),
]
GLOBAL_VOLUME = 0.8
WHITE = (1, 1, 1)
UI_MANAGER = "VelkorTools.AudioManager.ExampleUIManager"


def rect(anchor_min, anchor_max, position=(0, 0), size=(0, 0), pivot=(0.5, 0.5)):
    return {"type": "engine.RectTransform", "fields": {
        "m_anchorMin": {"x": anchor_min[0], "y": anchor_min[1]}, "m_anchorMax": {"x": anchor_max[0], "y": anchor_max[1]},
        "m_anchoredPosition": {"x": position[0], "y": position[1], "z": 0}, "m_sizeDelta": {"x": size[0], "y": size[1]},
        "m_pivot": {"x": pivot[0], "y": pivot[1]}}}


def text(value, size):
    return {"type": "engine.Text", "fields": {"m_color": LEVELS.col(WHITE), "m_raycastTarget": False, "m_text": value,
                                               "m_fontSize": size, "m_fontStyle": 1, "m_alignment": 4}}


def image(color, sprite="UISprite"):
    return {"type": "engine.Image", "fields": {"m_color": LEVELS.col(color), "m_raycastTarget": True,
                                                "m_sprite": sprite, "m_type": 1}}


def write_scene():
    s = LEVELS.Objects()
    s.add("Main Camera", pos=(0, 0, -10), components=[
        {"type": "engine.Camera", "fields": {"m_mainCamera": True, "m_fieldOfView": 60, "m_clearFlags": 1}}])
    s.add("Light", rotation=LEVELS.euler(50), components=[
        {"type": "engine.Light", "fields": {"m_type": 0, "m_color": LEVELS.col(WHITE), "m_intensity": 1}}])
    s.add("EventSystem", components=[{"type": "engine.EventSystem"}])
    s.add("AudioManager", components=[{"type": "VelkorTools.AudioManager.AudioManager", "fields": {
        "globalVolume": GLOBAL_VOLUME,
        "channelsData": [
            {"name": "SFX", "maxAudioSources": 8, "canOverride": True,
             "audioDataList": [{"resource": "Audio/Laser"}, {"resource": "Audio/PowerUp"}]},
            {"name": "Music", "maxAudioSources": 2, "canOverride": False,
             "audioDataList": [{"resource": "Audio/Music_1"}, {"resource": "Audio/Music_2"}]}]}}])
    speaker = s.add("SpatializedAudio", pos=(2.4, -4, 0), components=[
        {"type": "engine.AudioSource", "fields": {"m_playOnAwake": False}},
        {"type": "VelkorTools.AudioManager.AudioObject", "fields": {"currentAudioData": {"resource": "Audio/Laser"},
                                                                   "canOverride": True}},
        LEVELS.mesh("Sphere", (1, 0.3, 0.2))])
    canvas = s.add("Canvas", components=[
        rect((0, 0), (1, 1)),
        {"type": "engine.Canvas", "fields": {"m_renderMode": 0, "m_sortingOrder": 0}},
        {"type": "engine.CanvasScaler", "fields": {"m_scaleMode": 1, "m_referenceResolution": {"x": 1080, "y": 1920},
                                                   "m_matchWidthOrHeight": 0.5}},
        {"type": "engine.GraphicRaycaster"},
        {"type": UI_MANAGER}])
    ui = {"id": s.component_id(canvas, UI_MANAGER)}
    s.add("Title", canvas, components=[rect((0.5, 1), (0.5, 1), (0, -140), (900, 140)), text("AUDIO", 96)])

    for index, (label, method) in enumerate(BUTTONS):
        column, row = index % 2, index // 2
        button = s.add(label.replace(" ", "") + "Button", canvas, components=[
            rect((0.5, 0.5), (0.5, 0.5), (-250 + 500 * column, 560 - 190 * row), (440, 150)),
            image((0.16, 0.55, 0.95)),
            {"type": "engine.Button", "fields": {"m_onClick": [{"target": ui, "method": method}]}}])
        s.add("Text", button, components=[rect((0, 0), (1, 1)), text(label, 56)])

    s.add("VolumeLabel", canvas, components=[rect((0.5, 0.5), (0.5, 0.5), (0, -420), (800, 90)), text("Volume", 56)])
    slider = s.add("VolumeSlider", canvas, components=[rect((0.5, 0.5), (0.5, 0.5), (0, -530), (800, 70))])
    s.add("Background", slider, components=[rect((0, 0.25), (1, 0.75)), image((0.25, 0.25, 0.3))])
    fill_area = s.add("FillArea", slider, components=[rect((0, 0.25), (1, 0.75), (-20, 0), (-60, 0))])
    fill = s.add("Fill", fill_area, components=[rect((0, 0), (0, 1), (0, 0), (20, 0)), image((1, 0.6, 0.1))])
    handle_area = s.add("HandleSlideArea", slider, components=[rect((0, 0), (1, 1), (0, 0), (-60, 0))])
    handle = s.add("Handle", handle_area, components=[rect((0, 0), (0, 1), (0, 0), (70, 0)), image(WHITE, "Knob")])
    slider_object = next(o for o in s.objects if o["id"] == slider)
    slider_object["components"].append({"id": s.new_id(), "type": "engine.Slider", "fields": {
        "m_targetGraphic": {"id": s.component_id(handle, "engine.Image")},
        "m_value": GLOBAL_VOLUME,
        "m_fillRect": {"id": s.component_id(fill, "engine.RectTransform")},
        "m_handleRect": {"id": s.component_id(handle, "engine.RectTransform")},
        "m_onValueChanged": [{"target": ui, "method": "OnVolumeSliderChange"}]}})

    canvas_object = next(o for o in s.objects if o["id"] == canvas)
    canvas_object["components"][-1]["fields"] = {
        "spatializedAudioObject": {"id": s.component_id(speaker, "VelkorTools.AudioManager.AudioObject")},
        "volumeSlider": {"id": s.component_id(slider, "engine.Slider")}}
    LEVELS.write("Scenes/Demos/Audio.json", {"kind": "scene", "objects": s.objects})


if __name__ == "__main__":
    write_sounds()
    write_scene()
