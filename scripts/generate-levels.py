#!/usr/bin/env python3
"""Writes the game's level content into content/ (chains, looks, templates, stats, cameras, levels)."""
import json
import math
import os
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")


def write(path, data, one_object_per_line=False):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    if one_object_per_line and "objects" in data:
        head = {k: v for k, v in data.items() if k != "objects"}
        text = json.dumps(head)[:-1] + ', "objects": [\n'
        text += ",\n".join("  " + json.dumps(o) for o in data["objects"]) + "\n]}\n"
    else:
        text = json.dumps(data, indent=1) + "\n"
    with open(full, "w") as f:
        f.write(text)


def r(x):
    return round(x, 6)


def vec(x, y, z):
    return {"x": r(x), "y": r(y), "z": r(z)}


def col(c, a=1.0):
    return {"r": r(c[0]), "g": r(c[1]), "b": r(c[2]), "a": a}


def quat_mul(a, b):
    ax, ay, az, aw = a
    bx, by, bz, bw = b
    return (aw * bx + ax * bw + ay * bz - az * by,
            aw * by - ax * bz + ay * bw + az * bx,
            aw * bz + ax * by - ay * bx + az * bw,
            aw * bw - ax * bx - ay * by - az * bz)


def euler(pitch, yaw=0.0, roll=0.0):
    """Degrees; applied Z, then X, then Y, as the engine does."""
    def axis(a, deg):
        h = math.radians(deg) / 2
        q = [0.0, 0.0, 0.0, math.cos(h)]
        q[a] = math.sin(h)
        return tuple(q)
    return quat_mul(axis(1, yaw), quat_mul(axis(0, pitch), axis(2, roll)))


def rot(q):
    return {"x": r(q[0]), "y": r(q[1]), "z": r(q[2]), "w": r(q[3])}


def look_rotation(frm, to):
    dx, dy, dz = to[0] - frm[0], to[1] - frm[1], to[2] - frm[2]
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = math.degrees(math.atan2(-dy, math.hypot(dx, dz)))
    return euler(pitch, yaw)


class Objects:
    """Builds one file's object list with unique local ids."""

    def __init__(self):
        self.objects = []
        self.next_id = 1

    def new_id(self):
        self.next_id += 1
        return self.next_id - 1

    def add(self, name, parent=None, pos=None, rotation=None, scale=None, components=(), active=True, layer=None,
            transform_id=None):
        oid = self.new_id()
        o = {"id": oid, "name": name}
        if parent is not None:
            o["parent"] = parent
        if layer is not None:
            o["layer"] = layer
        if not active:
            o["active"] = False
        t = {}
        if transform_id is not None:
            t["id"] = transform_id
        if pos is not None:
            t["position"] = vec(*pos)
        if rotation is not None:
            t["rotation"] = rot(rotation)
        if scale is not None:
            t["scale"] = vec(*scale)
        if t:
            o["transform"] = t
        comps = []
        for c in components:
            c = dict(c)
            if "id" not in c:
                c["id"] = self.new_id()
            comps.append(c)
        o["components"] = comps
        self.objects.append(o)
        return oid

    def component_id(self, oid, type_name):
        for o in self.objects:
            if o["id"] == oid:
                for c in o["components"]:
                    if c["type"] == type_name:
                        return c["id"]
        raise KeyError(type_name)


def mesh(shape, color):
    return {"type": "engine.MeshRenderer", "fields": {"m_mesh": shape, "m_color": col(color)}}


# ---------------------------------------------------------------------------------------------------------
# Looks: nine per chain, each a VisualCharacter with an animator and a few coloured primitives.

ANIMATOR = {"type": "engine.Animator", "fields": {"m_parameters": [
    {"name": "Attack", "type": 3}, {"name": "Damage", "type": 3}, {"name": "Death", "type": 3},
    {"name": "Win", "type": 3}, {"name": "isWalking", "type": 2}, {"name": "idleSpeed", "type": 0, "floatValue": 1}]}}

WARRIOR_COLOURS = [(0.55, 0.8, 1.0), (0.3, 0.62, 1.0), (0.15, 0.45, 0.95), (0.3, 0.3, 0.92), (0.52, 0.25, 0.9),
                   (0.75, 0.22, 0.8), (0.95, 0.3, 0.55), (1.0, 0.55, 0.15), (1.0, 0.84, 0.1)]
ENEMY_COLOURS = [(0.95, 0.6, 0.45), (0.95, 0.45, 0.3), (0.85, 0.3, 0.2), (0.75, 0.18, 0.15), (0.6, 0.1, 0.15),
                 (0.5, 0.1, 0.3), (0.4, 0.08, 0.35), (0.3, 0.05, 0.25), (0.15, 0.02, 0.1)]
BUILDING_COLOURS = [(0.8, 0.78, 0.7), (0.72, 0.68, 0.6), (0.65, 0.6, 0.55), (0.58, 0.52, 0.5), (0.5, 0.45, 0.45),
                    (0.45, 0.38, 0.42), (0.4, 0.32, 0.4), (0.33, 0.26, 0.36), (0.25, 0.2, 0.3)]
SKIN = (0.98, 0.85, 0.7)
STEEL = (0.8, 0.82, 0.86)
GOLD = (1.0, 0.82, 0.2)
WOOD = (0.55, 0.35, 0.18)


def warrior_parts(level, c):
    """The player's knight: more armour and weapons with each level. Faces +z."""
    parts = []
    if level <= 3:
        parts.append(("Body", "Capsule", (0, 0.5, 0), (0.55, 0.5, 0.55), c))
    elif level <= 5:
        parts.append(("Body", "Cylinder", (0, 0.5, 0), (0.6, 0.5, 0.6), c))
    else:
        parts.append(("Body", "Cube", (0, 0.55, 0), (0.68, 1.1, 0.5), c))
    if level >= 2:
        parts.append(("Head", "Sphere", (0, 1.25, 0), (0.42, 0.42, 0.42), SKIN))
    if level >= 3:
        parts.append(("Shield", "Cube", (-0.38, 0.6, 0.12), (0.08, 0.5, 0.42), STEEL))
    if level >= 4:
        parts.append(("Sword", "Cube", (0.33, 0.75, 0.38), (0.07, 0.07, 0.85), STEEL))
    if level >= 5:
        parts.append(("Helmet", "Capsule", (0, 1.5, 0), (0.18, 0.14, 0.18), c))
    if level >= 7:
        parts.append(("ShoulderL", "Sphere", (-0.38, 1.02, 0), (0.26, 0.26, 0.26), c))
        parts.append(("ShoulderR", "Sphere", (0.38, 1.02, 0), (0.26, 0.26, 0.26), c))
    if level >= 8:
        parts.append(("Cape", "Cube", (0, 0.7, -0.3), (0.62, 1.0, 0.05), (0.75, 0.1, 0.12)))
    if level >= 9:
        for i, x in enumerate((-0.13, 0, 0.13)):
            parts.append(("Crown%d" % i, "Cube", (x, 1.62, 0), (0.08, 0.16, 0.08), GOLD))
    return parts


def enemy_parts(level, c):
    """The enemies: blobs, then horned brutes with clubs and spikes. Face +z (their objects face the board)."""
    parts = []
    if level <= 2:
        parts.append(("Body", "Sphere", (0, 0.45, 0), (0.8, 0.8, 0.8), c))
        parts.append(("EyeL", "Sphere", (-0.15, 0.6, 0.34), (0.14, 0.14, 0.14), (1, 1, 0.9)))
        parts.append(("EyeR", "Sphere", (0.15, 0.6, 0.34), (0.14, 0.14, 0.14), (1, 1, 0.9)))
    elif level <= 5:
        parts.append(("Body", "Cube", (0, 0.55, 0), (0.8, 1.05, 0.65), c))
        parts.append(("Head", "Sphere", (0, 1.3, 0), (0.5, 0.5, 0.5), c))
    else:
        parts.append(("Body", "Capsule", (0, 0.7, 0), (0.9, 0.7, 0.8), c))
        parts.append(("Head", "Cube", (0, 1.55, 0.05), (0.5, 0.45, 0.5), c))
    if level >= 2:
        top = 0.95 if level == 2 else (1.6 if level <= 5 else 1.85)
        parts.append(("HornL", "Capsule", (-0.22, top, 0), (0.09, 0.16, 0.09), (0.95, 0.92, 0.8)))
        parts.append(("HornR", "Capsule", (0.22, top, 0), (0.09, 0.16, 0.09), (0.95, 0.92, 0.8)))
    if level >= 4:
        parts.append(("Club", "Cylinder", (0.48, 0.7, 0.35), (0.14, 0.45, 0.14), WOOD))
    if level >= 6:
        parts.append(("Spikes", "Cube", (0, 1.0, -0.45), (0.7, 0.12, 0.12), (0.2, 0.2, 0.2)))
    if level >= 8:
        parts.append(("Axe", "Cube", (-0.5, 0.9, 0.4), (0.06, 0.5, 0.45), STEEL))
    if level >= 9:
        parts.append(("Eye", "Sphere", (0, 1.6, 0.28), (0.2, 0.2, 0.2), (1, 0.2, 0.1)))
    return parts


def building_parts(level, c):
    """The castle's defenders: towers that grow wider, taller and crowned."""
    height = 1.0 + 0.18 * level
    width = 0.7 + 0.05 * level
    shape = "Cylinder" if level % 2 == 1 else "Cube"
    body_scale = (width, height / 2, width) if shape == "Cylinder" else (width, height, width)
    parts = [("Tower", shape, (0, height / 2, 0), body_scale, c)]
    parts.append(("Roof", "Cube", (0, height + 0.12, 0), (width * 1.15, 0.24, width * 1.15), (0.45, 0.15, 0.12)))
    merlons = min(4, 1 + level // 2)
    for i in range(merlons):
        angle = 2 * math.pi * i / merlons
        parts.append(("Merlon%d" % i, "Cube",
                      (math.sin(angle) * width * 0.4, height + 0.35, math.cos(angle) * width * 0.4),
                      (0.16, 0.22, 0.16), c))
    parts.append(("Window", "Cube", (0, height * 0.65, width / 2), (0.18, 0.26, 0.05), (0.1, 0.08, 0.05)))
    if level >= 5:
        parts.append(("Flag", "Cube", (0, height + 0.85, 0.12), (0.05, 0.3, 0.3), (0.85, 0.1, 0.1)))
        parts.append(("Pole", "Cylinder", (0, height + 0.6, 0), (0.04, 0.45, 0.04), WOOD))
    return parts


def write_look(path, name, parts, scale):
    objs = Objects()
    root = objs.add(name, components=[ANIMATOR, {"type": "Qel.VisualCharacter", "fields": {
        "m_activeColorModifier": True, "m_useDeathScale": True}}])
    for part_name, shape, pos, size, colour in parts:
        objs.add(part_name, parent=root, pos=tuple(p * scale for p in pos), scale=tuple(s * scale for s in size),
                 components=[mesh(shape, colour)])
    write(path, {"kind": "template", "objects": objs.objects})


def write_chains():
    for level in range(1, 10):
        write_look("Characters/Looks/Warrior%02d.json" % level, "Warrior%02d" % level,
                   warrior_parts(level, WARRIOR_COLOURS[level - 1]), 0.92 + 0.03 * level)
        write_look("Characters/Looks/Enemy%02d.json" % level, "Enemy%02d" % level,
                   enemy_parts(level, ENEMY_COLOURS[level - 1]), 1.0 + 0.04 * level)
        write_look("Characters/Looks/Building%02d.json" % level, "Building%02d" % level,
                   building_parts(level, BUILDING_COLOURS[level - 1]), 1.2)
    looks = lambda kind: [{"resource": "Characters/Looks/%s%02d" % (kind, level)} for level in range(1, 10)]
    write("Chains/Warrior.json", {"kind": "asset", "type": "Qel.MergeElementTypeWarrior", "fields": {
        "m_mergeElementStavel": {"resource": "Board/Piece"}, "m_elementRef": looks("Warrior"),
        "m_warriorStavel": {"resource": "Characters/Knight"}}})
    write("Chains/Enemy.json", {"kind": "asset", "type": "Qel.MergeElementTypeWarrior", "fields": {
        "m_elementRef": looks("Enemy")}})
    write("Chains/Building.json", {"kind": "asset", "type": "Qel.MergeElementTypeWarrior", "fields": {
        "m_elementRef": looks("Building")}})


# ---------------------------------------------------------------------------------------------------------
# Characters: the stats tables, the warrior template, and the pieces of the board.

# The hit sphere is centred at the attacker's feet with a radius of 0.85 × its width (agent radius × scale);
# two characters stand their widths plus 0.5 apart. With an agent radius of 0.3 and a collider radius of
# 1.3 (both × scale), a target's collider reaches into the hit sphere whenever
# (1.3 − 0.3) × target scale > 0.15 × 0.3 × attacker scale + 0.5, true for every pair of levels here
# (scales 1 to 2.3 for enemies, 1.725 to 3.97 for released units, 4.4 at the peak of a piece's bump).
AGENT_RADIUS = 0.3
COLLIDER_RADIUS = 1.3


def write_stats():
    rows = lambda life, damage: [{"m_life": life(level), "m_damage": damage(level)} for level in range(1, 10)]
    write("Characters/Stats/WarriorStats.json", {"kind": "asset", "type": "Qel.CharactersStat", "fields": {
        "m_stats": rows(lambda l: 3 * 2 ** (l - 1), lambda l: 2 ** (l - 1))}})
    write("Characters/Stats/EnemyStats.json", {"kind": "asset", "type": "Qel.CharactersStat", "fields": {
        "m_stats": rows(lambda l: 4 * 2 ** (l - 1), lambda l: 2 ** (l - 1))}})
    write("Characters/Stats/BuildingStats.json", {"kind": "asset", "type": "Qel.CharactersStat", "fields": {
        "m_stats": rows(lambda l: 6 * 2 ** (l - 1), lambda l: 0)}})


def character_components(kind, level=None, stats="WarriorStats"):
    fields = {"m_stats": {"resource": "Characters/Stats/" + stats}, "m_rotationSpeed": 540.0}
    # Enemies never walk: steering round neighbours is only worth its cost for the units.
    avoidance = 0 if level is not None else 4
    if level is not None:
        fields["m_level"] = level
    return [
        {"type": "engine.NavMeshAgent", "fields": {"m_radius": AGENT_RADIUS, "m_height": 2.0, "m_acceleration": 40.0,
                                                   "m_angularSpeed": 720.0, "m_avoidance": avoidance}},
        {"type": "Qel.Life", "fields": {"m_uiOffset": vec(0, 2.2, 0)}},
        {"type": "engine.SphereCollider", "fields": {"m_isTrigger": True, "m_radius": COLLIDER_RADIUS}},
        {"type": kind, "fields": fields},
    ]


# Where a piece's level number hangs over its knight: above the health bar (m_uiOffset 2.2).
LEVEL_LABEL_HEIGHT = 2.9


def write_templates():
    objs = Objects()
    anchor_transform = 100
    knight = objs.add("Knight_01", components=character_components("Qel.Warrior") + [
        {"type": "Qel.VisualMergeableCharacter", "fields": {"m_lvlPosition": {"id": anchor_transform}}}])
    objs.add("LevelAnchor", parent=knight, pos=(0, LEVEL_LABEL_HEIGHT, 0), transform_id=anchor_transform)
    write("Characters/Knight.json", {"kind": "template", "objects": objs.objects})

    objs = Objects()
    container_transform = 100
    piece = objs.add("Piece", components=[
        {"type": "engine.Rigidbody", "fields": {"m_isKinematic": True, "m_useGravity": False}},
        {"type": "engine.BoxCollider", "fields": {"m_size": vec(0.9, 0.9, 0.9), "m_center": vec(0, 0.45, 0)}},
        {"type": "Fendrel.MergeElement3D", "fields": {"m_elementContainer": {"id": container_transform}}}])
    objs.add("Container", parent=piece, transform_id=container_transform)
    objs.add("Shadow", parent=piece, pos=(0, 0.02, 0), scale=(0.8, 0.02, 0.8),
             components=[mesh("Cylinder", (0.25, 0.22, 0.2))])
    write("Board/Piece.json", {"kind": "template", "objects": objs.objects})

    for name, colour in (("TileA", (0.93, 0.88, 0.72)), ("TileB", (0.42, 0.64, 0.68))):
        objs = Objects()
        tile = objs.add(name)
        # Just above the road (whose top is at y = 0): the board shows over the ground.
        objs.add("Slab", parent=tile, pos=(0, 0.02, 0), scale=(0.96, 0.04, 0.96), components=[mesh("Cube", colour)])
        write("Board/%s.json" % name, {"kind": "template", "objects": objs.objects})


# ---------------------------------------------------------------------------------------------------------
# Cameras, the first scene's additions, and lighting presets.

def transition(duration, style=1):
    return {"kind": "asset", "type": "VelkorTools.CameraManager.Transition", "fields": {"duration": duration,
                                                                                       "style": style}}


def write_cameras():
    write("Cameras/IntroBlend.json", transition(1.2))
    write("Cameras/FinishBlend.json", transition(1.0))


LIGHTING = {
    "L01": dict(sky=(0.42, 0.47, 0.55), equator=(0.36, 0.37, 0.38), ground=(0.2, 0.19, 0.17), fog=(0.75, 0.85, 0.95)),
    "L02": dict(sky=(0.46, 0.45, 0.4), equator=(0.38, 0.35, 0.3), ground=(0.22, 0.19, 0.15), fog=(0.92, 0.85, 0.7)),
    "L03": dict(sky=(0.38, 0.44, 0.48), equator=(0.33, 0.36, 0.36), ground=(0.18, 0.2, 0.18), fog=(0.7, 0.8, 0.8)),
    "L04": dict(sky=(0.5, 0.4, 0.36), equator=(0.4, 0.3, 0.27), ground=(0.22, 0.16, 0.14), fog=(0.95, 0.7, 0.6)),
    "L05": dict(sky=(0.36, 0.36, 0.5), equator=(0.3, 0.28, 0.37), ground=(0.16, 0.14, 0.2), fog=(0.6, 0.58, 0.8)),
}


def sky_colours(l):
    """A vertical gradient for the level's sky: a deeper top, the fog colour at the horizon (so distant
    ground fades into it) and the ground ambience below."""
    fog = l["fog"]
    top = (fog[0] * 0.55, fog[1] * 0.65, min(1.0, fog[2] * 0.9 + 0.08))
    bottom = tuple(min(1.0, c * 1.6) for c in l["ground"])
    return top, fog, bottom


def write_lighting(level_id):
    l = LIGHTING[level_id]
    top, horizon, bottom = sky_colours(l)
    write("Lighting/Sky%s.json" % level_id, {"kind": "asset", "type": "engine.Material", "fields": {
        "m_shader": 2, "m_colors": [{"name": "_SkyTopColor", "value": col(top)},
                                    {"name": "_SkyHorizonColor", "value": col(horizon)},
                                    {"name": "_SkyBottomColor", "value": col(bottom)}]}})
    write("Lighting/%s.json" % level_id, {"kind": "asset", "type": "VelkorTools.RenderSettings.RenderSettingData",
                                          "fields": {"environment": {
                                              "skyboxMaterial": {"resource": "Lighting/Sky" + level_id},
                                              "ambientMode": 1, "ambientSkyColor": col(l["sky"]),
                                              "ambientEquatorColor": col(l["equator"]),
                                              "ambientGroundColor": col(l["ground"]), "ambientIntensity": 1.0,
                                              "defaultReflectionMode": 0, "defaultReflectionResolution": 128,
                                              "reflectionIntensity": 1.0, "reflectionBounces": 1,
                                              "fog": True, "fogColor": col(l["fog"]), "fogMode": 1,
                                              "fogStartDistance": 45.0, "fogEndDistance": 140.0,
                                              "fogDensity": 0.01}}})


# ---------------------------------------------------------------------------------------------------------
# Level scenes.

# The play camera follows the current chunk from this offset, pitched down by PITCH; the board rides on
# its rig at BOARD_AHEAD metres ahead of the camera along the ground, flat on it (y = 0).
PLAY_OFFSET = (0.0, 18.0, -24.0)
PITCH = 50.0
BOARD_AHEAD = 10.5
INTRO_OFFSET = (0.0, 16.0, -22.0)
FINISH_OFFSET = (7.0, 9.0, -13.0)
CELL = 2.3
ROAD_HALF_WIDTH = 7.0


def board_anchor_local():
    """The board anchor's local pose under the play camera rig: world offset (0, −height, ahead), no rotation."""
    t = math.radians(PITCH)
    wy, wz = -PLAY_OFFSET[1], BOARD_AHEAD
    # The inverse of the rig's pitch applied to the world offset.
    y = wy * math.cos(t) + wz * math.sin(t)
    z = -wy * math.sin(t) + wz * math.cos(t)
    return (0.0, y, z), euler(-PITCH)


def enemy_object(objs, parent, name, pos, level, stats="EnemyStats", kind="Qel.EnemyWarrior"):
    # Enemies face the board (−z); their looks are set from the chains when the level starts.
    return objs.add(name, parent=parent, pos=pos, rotation=euler(0, 180), components=character_components(
        kind, level=level, stats=stats))


def tree(objs, parent, name, pos, size):
    t = objs.add(name, parent=parent, pos=pos)
    objs.add("Trunk", parent=t, pos=(0, 0.6 * size, 0), scale=(0.35 * size, 0.6 * size, 0.35 * size),
             components=[mesh("Cylinder", WOOD)])
    objs.add("Leaves", parent=t, pos=(0, 1.8 * size, 0), scale=(1.6 * size, 1.6 * size, 1.6 * size),
             components=[mesh("Sphere", (0.25, 0.55, 0.25))])


def castle_walls(objs, parent, colour):
    walls = objs.add("Walls", parent=parent)
    objs.add("Keep", parent=walls, pos=(0, 2.5, 6), scale=(5, 5, 4), components=[mesh("Cube", colour)])
    objs.add("KeepRoof", parent=walls, pos=(0, 5.3, 6), scale=(5.6, 0.6, 4.6), components=[mesh("Cube", (0.5, 0.15, 0.12))])
    for x in (-4.5, 4.5):
        objs.add("Tower", parent=walls, pos=(x, 3, 4), scale=(2.2, 3, 2.2), components=[mesh("Cylinder", colour)])
        objs.add("TowerTop", parent=walls, pos=(x, 6.4, 4), scale=(2.6, 0.5, 2.6),
                 components=[mesh("Cylinder", (0.5, 0.15, 0.12))])
    objs.add("Gate", parent=walls, pos=(0, 1.2, 3.95), scale=(1.8, 2.4, 0.2), components=[mesh("Cube", WOOD)])
    objs.add("Banner", parent=walls, pos=(0, 7.2, 6), scale=(0.08, 1.2, 1.4), components=[mesh("Cube", (0.85, 0.1, 0.1))])


def write_level(level_id, build_index, number, layout):
    objs = Objects()
    chunk_z = layout["chunks"]
    castle_z = layout["castle_z"]
    root = objs.add("Level " + level_id, components=[])  # the controller is added once ids are known

    sun_rotation = euler(50, -30)
    objs.add("Sun", parent=root, rotation=sun_rotation, components=[
        {"type": "engine.Light", "fields": {"m_type": 0, "m_color": col(layout.get("sun", (1.0, 0.96, 0.88))),
                                            "m_intensity": 0.85}}])

    # Ground: the walkable road from behind the board to past the castle, and grass around it.
    ground_start = -10.0
    ground_end = castle_z + 12.0
    length = ground_end - ground_start
    env = objs.add("Environment", parent=root)
    road = objs.add("Ground", parent=env, pos=(0, -0.1, (ground_start + ground_end) / 2), components=[
        {"type": "engine.NavMeshSource", "fields": {"m_role": 0, "m_shape": 0, "m_center": vec(0, 0, 0),
                                                    "m_size": vec(2 * ROAD_HALF_WIDTH, 0.2, length)}}])
    objs.add("Road", parent=road, scale=(2 * ROAD_HALF_WIDTH, 0.2, length),
             components=[mesh("Cube", layout.get("road", (0.72, 0.62, 0.45)))])
    objs.add("Grass", parent=env, pos=(0, -0.12, (ground_start + ground_end) / 2), scale=(12, 1, (length + 60) / 10),
             components=[mesh("Plane", layout.get("grass", (0.42, 0.68, 0.32)))])
    z = ground_start + 4
    i = 0
    while z < ground_end:
        for side in (-1, 1):
            tree(objs, env, "Tree%d" % i, (side * (ROAD_HALF_WIDTH + 3.0 + (i % 3)), 0, z + side * 2.5), 1.0 + 0.2 * (i % 3))
            i += 1
        z += 9.0

    # Cameras: the intro and finish cameras frame the castle, the play camera rig carries the board.
    castle_pos = (0.0, 0.0, castle_z)
    intro_pos = tuple(castle_pos[k] + INTRO_OFFSET[k] for k in range(3))
    intro_vc = objs.new_id()
    intro = objs.add("IntroCam", parent=root, pos=intro_pos, rotation=look_rotation(intro_pos, castle_pos), components=[
        {"id": intro_vc, "type": "engine.VirtualCamera", "fields": {
            "m_followOffset": vec(*INTRO_OFFSET), "m_lens": {"fieldOfView": 60.0, "nearClipPlane": 0.3,
                                                             "farClipPlane": 400.0}}},
        {"type": "VelkorTools.CameraManager.ManagedVirtualCamera", "fields": {
            "setCurrentAtAwake": True, "tolvaneVirtualCameraBase": {"id": intro_vc},
            "tolvaneVirtualCamera": {"id": intro_vc}}}])

    first_fight = (0.0, 0.0, chunk_z[1])
    play_pos = tuple(first_fight[k] + PLAY_OFFSET[k] for k in range(3))
    play_vc = objs.new_id()
    play_managed = objs.new_id()
    rig = objs.add("MainCam", parent=root, pos=play_pos, rotation=euler(PITCH), components=[
        {"id": play_vc, "type": "engine.VirtualCamera", "fields": {
            "m_followOffset": vec(*PLAY_OFFSET), "m_lens": {"fieldOfView": 60.0, "nearClipPlane": 0.3,
                                                            "farClipPlane": 400.0}}},
        {"id": play_managed, "type": "VelkorTools.CameraManager.ManagedVirtualCamera", "fields": {
            "stayActivate": True, "defaultTransition": {"resource": "Cameras/IntroBlend"},
            "tolvaneVirtualCameraBase": {"id": play_vc}, "tolvaneVirtualCamera": {"id": play_vc}}}])
    anchor_pos, anchor_rot = board_anchor_local()
    anchor = objs.add("BoardAnchor", parent=rig, pos=anchor_pos, rotation=anchor_rot)
    board_comp = objs.new_id()
    objs.add("Board", parent=anchor, components=[{"id": board_comp, "type": "Fendrel.GridDragController", "fields": {
        "m_nRow": 3, "m_nColumn": 4, "m_cellSize": CELL, "m_exitGridOffset": 0.5,
        "m_cellGraphicA": {"resource": "Board/TileA"}, "m_cellGraphicB": {"resource": "Board/TileB"},
        "m_dragOffset": vec(0, 0.6, 0)}}])
    container_transform = objs.new_id()
    objs.add("Pieces", parent=anchor, transform_id=container_transform)

    finish_pos = tuple(castle_pos[k] + FINISH_OFFSET[k] for k in range(3))
    finish_vc = objs.new_id()
    finish_managed = objs.new_id()
    objs.add("FinishCam", parent=root, pos=finish_pos, rotation=look_rotation(finish_pos, castle_pos), components=[
        {"id": finish_vc, "type": "engine.VirtualCamera", "fields": {
            "m_followOffset": vec(*FINISH_OFFSET), "m_lens": {"fieldOfView": 60.0, "nearClipPlane": 0.3,
                                                              "farClipPlane": 400.0}}},
        {"id": finish_managed, "type": "VelkorTools.CameraManager.ManagedVirtualCamera", "fields": {
            "defaultTransition": {"resource": "Cameras/FinishBlend"},
            "tolvaneVirtualCameraBase": {"id": finish_vc}, "tolvaneVirtualCamera": {"id": finish_vc}}}])

    # Chunks along +z; chunk 0 is the stretch in front of the board.
    chunks_transform = objs.new_id()
    chunks = objs.add("Chunks", parent=root, transform_id=chunks_transform)
    for index, z in enumerate(chunk_z):
        chunk = objs.add("Chunk%d" % index, parent=chunks, pos=(0, 0, z), components=[{"type": "Qel.Chunk"}])
        for n, (x, dz, level) in enumerate(layout["enemies"][index] if index < len(layout["enemies"]) else []):
            enemy_object(objs, chunk, "Goblin_%d" % (n + 1), (x, 0, dz), level)
    destination_transform = objs.new_id()
    animator_comp = objs.new_id()
    occupants = []
    castle_comp = objs.new_id()
    castle = objs.add("Castle", parent=chunks, pos=castle_pos, components=[
        {"id": animator_comp, "type": "engine.Animator", "fields": {"m_parameters": [{"name": "Finish", "type": 2}]}},
        {"id": castle_comp, "type": "Qel.ChunkEnd", "fields": {}}])
    for n, (x, dz, level) in enumerate(layout["castle"]):
        occupant = enemy_object(objs, castle, "Tower_%d" % (n + 1), (x, 0, dz), level, stats="BuildingStats")
        occupants.append({"id": objs.component_id(occupant, "Qel.EnemyWarrior")})
    objs.add("Destination", parent=castle, pos=(0, 0, 5), transform_id=destination_transform)
    castle_walls(objs, castle, layout.get("stone", (0.68, 0.66, 0.62)))
    for o in objs.objects:
        if o["id"] == castle:
            o["components"][1]["fields"] = {"m_characters": occupants,
                                            "m_castleDestination": {"id": destination_transform},
                                            "m_castleAnimator": {"id": animator_comp}}

    particle_comp = objs.new_id()
    objs.add("FinishParticle", parent=root, pos=(0, 6, castle_z + 2), components=[
        {"id": particle_comp, "type": "engine.ParticleSystem", "fields": {
            "m_main": {"duration": 2.0, "looping": False, "playOnAwake": False, "startLifetime": {"min": 1.5, "max": 2.5},
                       "startSpeed": {"min": 6.0, "max": 11.0}, "startSize": {"min": 0.25, "max": 0.5},
                       "startColor": col((1.0, 0.85, 0.2)), "startColorMax": col((0.3, 0.6, 1.0)),
                       "gravityModifier": 1.2, "maxParticles": 300, "simulationSpace": 1, "useUnscaledTime": True},
            "m_emission": {"enabled": True, "rateOverTime": 0.0,
                           "bursts": [{"time": 0.0, "count": 150, "cycles": 1, "interval": 0.01}]},
            "m_shape": {"enabled": True, "shape": 1, "radius": 2.0}}}])

    level_fields = {
        "m_renderSettingsData": {"resource": "Lighting/" + level_id},
        "m_startElements": [None] * layout["start"],
        "m_minLvlSize": 1.0, "m_maxLvlSize": CELL,
        "m_playerType": {"resource": "Chains/Warrior"},
        "m_enemyType": {"resource": "Chains/Enemy"},
        "m_enemyBuildingType": {"resource": "Chains/Building"},
        "m_autoSpawn": True, "m_spawnCooldown": layout["cooldown"], "m_spawnStartCharge": 2, "m_spawnMaxCharge": 5,
        "m_spawnVibration": 5, "m_levelWithFtue": 1,
        "m_gridDragController": {"id": board_comp}, "m_mergeElementsContainer": {"id": container_transform},
        "m_chunkContainer": {"id": chunks_transform},
        "m_mainCam": {"id": play_managed}, "m_introCam": {"id": objs.component_id(intro, "VelkorTools.CameraManager.ManagedVirtualCamera")},
        "m_introCamDuration": 1.0,
        "m_finishCam": {"id": finish_managed}, "m_finishCamDelay": 1.0,
        "m_finishParticle": {"id": particle_comp},
    }
    objs.objects[0]["components"] = [{"id": objs.new_id(), "type": "Qel.Level", "fields": level_fields}]
    write("Scenes/Levels/%s.json" % level_id, {"kind": "scene", "objects": objs.objects}, one_object_per_line=True)
    write("Levels/%s.json" % level_id, {"kind": "asset", "type": "Qel.LevelData", "fields": {
        "m_id": level_id, "m_sceneReference": {"sceneBuildIndex": build_index, "sceneName": level_id,
                                               "scenePath": "Scenes/Levels/" + level_id}}})
    write_lighting(level_id)


# Per level: chunk depths (chunk 0 first, the castle's own depth apart), enemies per chunk as (x, dz, level),
# the castle's occupants, starting pieces and the spawn cooldown.
LEVELS = {
    "L01": dict(chunks=[0, 18, 30], castle_z=44, start=3, cooldown=1.4,
                enemies=[[], [(0, 0, 1)], [(-1.6, 0, 1), (1.6, 0, 2)]], castle=[(0, 0, 2)]),
    "L02": dict(chunks=[0, 18, 30, 42], castle_z=56, start=3, cooldown=1.4, road=(0.7, 0.6, 0.5), grass=(0.55, 0.65, 0.3),
                enemies=[[], [(-1.5, 0, 1), (1.5, 0, 2)], [(-1.6, 0, 2), (1.6, 0, 2)], [(0, 0, 3)]],
                castle=[(-2.0, 0, 2), (2.0, 0, 3)]),
    "L03": dict(chunks=[0, 18, 30, 42], castle_z=56, start=3, cooldown=1.3, road=(0.66, 0.64, 0.6), grass=(0.35, 0.6, 0.45),
                enemies=[[], [(-1.5, 0, 2), (1.5, 0, 2)], [(-1.6, 0, 2), (1.6, 0, 3)], [(-1.6, 0, 3), (1.6, 0, 3)]],
                castle=[(-2.0, 0, 3), (2.0, 0, 4)]),
    "L04": dict(chunks=[0, 18, 30, 42, 54], castle_z=68, start=4, cooldown=1.3, road=(0.75, 0.58, 0.45), grass=(0.6, 0.55, 0.3),
                enemies=[[], [(-1.5, 0, 2), (1.5, 0, 3)], [(-1.6, 0, 3), (1.6, 0, 3)], [(-1.6, 0, 3), (1.6, 0, 4)],
                         [(0, 0, 4)]],
                castle=[(-2.0, 0, 4), (2.0, 0, 4)]),
    "L05": dict(chunks=[0, 18, 30, 42, 54], castle_z=68, start=4, cooldown=1.2, road=(0.6, 0.58, 0.66), grass=(0.4, 0.5, 0.45),
                enemies=[[], [(-1.5, 0, 3), (1.5, 0, 3)], [(-1.6, 0, 3), (1.6, 0, 4)],
                         [(-2.4, 0, 4), (0, 0.8, 3), (2.4, 0, 4)], [(-1.5, 0, 4), (1.5, 0, 4)]],
                castle=[(-2.0, 0, 4), (2.0, 0, 5)], stone=(0.55, 0.52, 0.6)),
}


def write_levels():
    ids = sorted(LEVELS)
    for build_index, level_id in enumerate(ids, start=1):
        write_level(level_id, build_index, build_index, LEVELS[level_id])
    levels = [{"resource": "Levels/" + level_id} for level_id in ids]
    # Both A/B candidates play the same loop; they differ by how the castle is won (see README).
    for name in ("SequenceLoop", "SequenceHub"):
        write("Levels/%s.json" % name, {"kind": "asset",
                                        "type": "VelkorTools.LevelManager.Levels.LevelSequences.LevelSequenceByLoop",
                                        "fields": {"m_levelsData": levels, "m_resetIndex": 1}})


if __name__ == "__main__":
    write_chains()
    write_stats()
    write_templates()
    write_cameras()
    write_levels()
    print("content written to", ROOT)
