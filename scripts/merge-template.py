#!/usr/bin/env python3
"""Appends the objects of a template file to a scene file, renumbering the template's local ids so they
don't clash with the scene's. Usage: merge-template.py [--replace] SCENE.json TEMPLATE.json [PARENT_ID]
With PARENT_ID the template's root goes under that scene object; otherwise it is a root of the scene.
With --replace the copy merged before (the scene object named as the template's root, with its
descendants) gives way to the new one, in the same place and with the same ids where the template kept
them, so a changed template is merged again without moving anything else."""
import json
import sys


def collect_ids(node, ids):
    if isinstance(node, dict):
        if isinstance(node.get("id"), int) and "resource" not in node:
            ids.add(node["id"])
        for value in node.values():
            collect_ids(value, ids)
    elif isinstance(node, list):
        for value in node:
            collect_ids(value, ids)


def template_ids(template):
    ids = set()
    collect_ids(template["objects"], ids)
    return ids


def renumber(node, offset):
    """Shifts every local id and local reference ({"id": n} without "resource", and "parent": n)."""
    if isinstance(node, dict):
        out = {}
        for key, value in node.items():
            if key in ("id", "parent") and isinstance(value, int) and "resource" not in node:
                out[key] = value + offset
            else:
                out[key] = renumber(value, offset)
        return out
    if isinstance(node, list):
        return [renumber(value, offset) for value in node]
    return node


def previous_copy(scene, root_name, parent):
    """Indexes of the earlier merged copy: its root (named root_name, under parent) and its descendants."""
    objects = scene["objects"]
    roots = [i for i, o in enumerate(objects) if o.get("name") == root_name and o.get("parent") == parent]
    if not roots:
        return []
    members = {objects[roots[0]]["id"]}
    indexes = [roots[0]]
    for i, o in enumerate(objects):
        if i > roots[0] and o.get("parent") in members:
            members.add(o["id"])
            indexes.append(i)
    return indexes


def main():
    args = sys.argv[1:]
    replace = bool(args) and args[0] == "--replace"
    if replace:
        args = args[1:]
    if len(args) not in (2, 3):
        sys.exit(__doc__)
    scene_path, template_path = args[0], args[1]
    parent = int(args[2]) if len(args) == 3 else None
    with open(scene_path, encoding="utf-8") as f:
        scene = json.load(f)
    with open(template_path, encoding="utf-8") as f:
        template = json.load(f)
    root = template["objects"][0]
    at = len(scene["objects"])
    offset = None
    old = previous_copy(scene, root["name"], parent) if replace else []
    if old:
        at = old[0]
        offset = scene["objects"][old[0]]["id"] - root["id"]
        scene["objects"] = [o for i, o in enumerate(scene["objects"]) if i not in set(old)]
    used = set()
    collect_ids(scene, used)
    if offset is None or any(i + offset in used for i in template_ids(template)):
        offset = (max(used) if used else 0) + 1000 - (max(used) if used else 0) % 1000
    objects = renumber(template["objects"], offset)
    if parent is not None:
        objects[0]["parent"] = parent
    scene["objects"][at:at] = objects
    with open(scene_path, "w", encoding="utf-8") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
