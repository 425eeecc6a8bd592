#!/usr/bin/env python3
"""Appends the objects of a template file to a scene file, renumbering the template's local ids so they
don't clash with the scene's. Usage: merge-template.py SCENE.json TEMPLATE.json [PARENT_ID]
With PARENT_ID the template's root goes under that scene object; otherwise it is a root of the scene."""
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


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    scene_path, template_path = sys.argv[1], sys.argv[2]
    with open(scene_path, encoding="utf-8") as f:
        scene = json.load(f)
    with open(template_path, encoding="utf-8") as f:
        template = json.load(f)
    used = set()
    collect_ids(scene, used)
    offset = (max(used) if used else 0) + 1000 - (max(used) if used else 0) % 1000
    objects = renumber(template["objects"], offset)
    if len(sys.argv) == 4:
        objects[0]["parent"] = int(sys.argv[3])
    scene["objects"].extend(objects)
    with open(scene_path, "w", encoding="utf-8") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
