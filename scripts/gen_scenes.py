#!/usr/bin/env python3
"""Writes the hub (scene 4), the collectible levels 6-9 and 12-14 and the prefabs they place.

The hub's controls prompt panel is hand-made, in scripts/scene_parts/hub_prompts.json.
The files are checked in; `--check` exits 1 when one of them differs from what this script
writes (a test runs it), so edit the layouts here, not in the JSON.

Every level is a course along +z from its start at the origin, played facing forward: the
hub portal behind the start, collectibles along the way, a first checkpoint, a gap that the
collectible gate bridges, a crate, a switch and a door, a second checkpoint, a hazard strip to
jump, a moving platform over a second gap, a gap that the lock bridges, the goal with its three
indicators and the level gate that takes the player back to the hub. Level 5 (the props course)
and level 3 are hand-made; the hub leads to them too.
"""
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCENES = os.path.join(ROOT, "scenes")

HUB = 4

# Level: (build index, file stem, goal trigger class, floor material, course variation).
# The hub threshold is the collectible total that opens the level's bridge in the hub; the
# levels before it hold more than that. A lock opens at its threshold, a gate above it.
LEVELS = [
    # index, name, goal, floor, threshold, hub side, hub z, hub bridge kind
    # Level 5 (hand-made, the props level) opens at 3 but is not written here.
    (5, "level_05", "LevelGoalTrigger2", "ground_material", 3, -1, 12, "lock"),
    (6, "level_06", "LevelGoalTrigger3", "sand_material", 9, 1, 18, "gate"),
    (7, "level_07", "LevelGoalTrigger4", "moss_material", 15, -1, 24, "lock"),
    (8, "level_08", "LevelGoalTrigger5", "ground_material", 22, 1, 30, "gate"),
    (9, "level_09", "LevelGoalTrigger5", "sand_material", 28, -1, 36, "lock"),
    (12, "level_12", "LevelGoalTrigger5", "moss_material", 35, 1, 42, "gate"),
    (13, "level_13", "LevelGoalTrigger5", "ground_material", 41, -1, 48, "lock"),
    (14, "level_14", "LevelGoalTrigger6", "sand_material", 48, 1, 54, "gate"),
]
# Levels laid out by hand, not written here; the hub still leads to them.
HAND_MADE = {5}
# Level 3 (hand-made) sits first in the hub, open from the start.
LEVEL3_HUB = (3, 1, 6)

# The counter key that each level's tally keeps.
SLOT = {3: 0, 5: 1, 6: 2, 7: 3, 8: 4, 9: 5, 12: 6, 13: 7, 14: 7}


def ref(id_, component=None):
    r = {"ref": id_}
    if component:
        r["component"] = component
    return r


# Renderers take their size from the scale, so boxes are unit boxes scaled to size.
def box(id_, name, pos, size, material, **extra):
    o = {"id": id_, "name": name, "position": list(pos), "scale": list(size), "components": [
        {"type": "BoxCollider"},
        {"type": "MeshRenderer", "mesh": "box", "materials": [material]}]}
    o.update(extra)
    return o


def visual(id_, name, pos, scale, mesh, material, **extra):
    o = {"id": id_, "name": name, "position": list(pos), "scale": list(scale),
         "components": [{"type": "MeshRenderer", "mesh": mesh, "materials": [material]}]}
    o.update(extra)
    return o


# ---------------------------------------------------------------------------------------------
# Prefabs

def prefab_player(one):
    who = "PlayerOne" if one else "PlayerTwo"
    root = "player_one" if one else "player_two"
    controller = "PlayerMoveController" if one else "PlayerTwoMoveController"
    comps = [
        {"type": "CharacterController", "center": [0, 1, 0], "height": 2, "radius": 0.5},
        {"type": "Animator", "layers": [{"name": "Base Layer",
                                         "states": ["player_idle", "player_walk", "player_run", "player_jump"],
                                         "default": "player_idle"}]},
        # A jump a metre high: enough for the hazard strips and the steps of the courses.
        {"type": controller, "jumpHeight": 1.0, "idleClip": "player_idle", "walkClip": "player_walk", "runClip": "player_run",
         "jumpClip": "player_jump",
         "jumpSoundSources": [ref("jump_sound_%d" % i, "AudioSource") for i in range(3)],
         "jumpSoundClips": ["player_jump_sound_0", "player_jump_sound_1", "player_jump_sound_2"]},
    ]
    if one:
        # Free rotation: the camera may look west too (the fixed fallback view is for the
        # original's editor set-up, where no level faces west).
        comps.append({"type": "FollowCamera", "freeRotation": True})
    objects = [{"id": root, "name": who, "tag": "Player" if one else "PlayerTwo", "components": comps}]
    for i in range(3):
        objects.append({"id": "jump_sound_%d" % i, "name": "%sJumpSound%d" % (who, i), "parent": root,
                        "components": [{"type": "AudioSource", "playOnAwake": False}]})
    # The body the players see: the controller's capsule, one colour a player.
    objects.append({"id": "body", "name": who + "Body", "parent": root, "position": [0, 1, 0],
                    "components": [{"type": "MeshRenderer", "mesh": "capsule",
                                    "materials": ["player_blue" if one else "player_red"]}]})
    # What portals, exits and breakables react to.
    objects.append({"id": "interact", "name": who + "Interact", "tag": "Interact", "parent": root,
                    "components": [{"type": "SphereCollider", "isTrigger": True, "center": [0, 1, 0], "radius": 0.6},
                                   {"type": "Rigidbody", "isKinematic": True, "useGravity": False}]})
    return {"objects": objects}


def prefab_collectible():
    return {"objects": [
        {"id": "collectible", "name": "Collectible", "scale": [0.5, 0.5, 0.5], "components": [
            {"type": "SphereCollider", "isTrigger": True, "radius": 0.5},
            {"type": "MeshRenderer", "mesh": "sphere", "materials": ["pickup_material"]},
            {"type": "Animator", "layers": [{"name": "Base Layer", "states": [{"name": "PickupSpin", "clip": None}]}]},
            {"type": "CollectibleFlyAway", "enabled": False},
            {"type": "CollectiblePickup", "collectibleObject": ref("collectible"), "effectObject": ref("sparkle")}]},
        {"id": "sparkle", "name": "CollectibleSparkle", "parent": "collectible", "components": [
            {"type": "ParticleSystem", "playOnAwake": False, "loop": False, "duration": 0.3, "startLifetime": 0.5,
             "emissionRate": 40, "startColor": [1, 0.9, 0.3, 1]}]},
    ]}


def prefab_checkpoint():
    # The positioner is the level's; each placement sets it.
    return {"objects": [
        {"id": "checkpoint", "name": "Checkpoint", "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": [6, 3, 1], "center": [0, 1.5, 0]},
            {"type": "CheckpointTrigger", "spawnPoint": ref("spawn"),
             "markerRenderer": ref("marker", "MeshRenderer"), "behaviour": ref("marker", "Animator"),
             "shownObject": ref("flag")}]},
        {"id": "spawn", "name": "CheckpointSpawn", "parent": "checkpoint", "position": [0, 0.05, 0]},
        {"id": "marker", "name": "CheckpointMarker", "parent": "checkpoint", "position": [2.6, 0.5, 0],
         "scale": [0.4, 1, 0.4], "components": [
             {"type": "MeshRenderer", "mesh": "cylinder", "materials": ["checkpoint_material"]},
             {"type": "Animator", "enabled": False,
              "layers": [{"name": "Base Layer", "states": [{"name": "CheckpointGlow", "clip": None}]}]}]},
        {"id": "flag", "name": "CheckpointFlag", "parent": "checkpoint", "active": False, "position": [2.6, 1.6, 0],
         "components": [{"type": "MeshRenderer", "mesh": "quad", "materials": ["checkpoint_flag_material"]}]},
    ]}


def prefab_hazard():
    # Player one touching it is sent back to the last checkpoint; the player and the
    # positioner are the level's, set by each placement.
    return {"objects": [
        {"id": "hazard", "name": "Hazard", "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": [1, 1, 1]},
            {"type": "MeshRenderer", "mesh": "box", "materials": ["hazard_material"]},
            {"type": "RespawnTrigger"}]},
    ]}


def prefab_fall_volume():
    # Under every gap: player one goes back to the last checkpoint (through the positioner,
    # which takes player two along); player two falling alone is put back where it started.
    # Each placement sets the players, the positioner and player two's spawn point.
    return {"objects": [
        {"id": "fall_volume", "name": "FallVolume", "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": [1, 1, 1]},
            {"type": "RespawnTrigger"},
            {"type": "AudioSource", "clip": "fall_sound", "playOnAwake": False},
            {"type": "FallRespawn", "sound": ref("fall_volume", "AudioSource")}]},
    ]}


def prefab_portal():
    return {"objects": [
        {"id": "portal", "name": "Portal", "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": [3, 3, 1], "center": [0, 1.5, 0]},
            {"type": "AudioSource", "clip": "portal_whoosh", "playOnAwake": False},
            {"type": "LevelPortal"}]},
        visual("post_left", "PortalPostLeft", [-1.7, 1.6, 0], [0.3, 3.2, 0.3], "box", "portal_material",
               parent="portal"),
        visual("post_right", "PortalPostRight", [1.7, 1.6, 0], [0.3, 3.2, 0.3], "box", "portal_material",
               parent="portal"),
        visual("lintel", "PortalLintel", [0, 3.3, 0], [3.7, 0.3, 0.3], "box", "portal_material", parent="portal"),
        visual("veil", "PortalVeil", [0, 1.5, 0], [3.1, 3, 1], "quad", "portal_veil_material", parent="portal"),
    ]}


def prefab_fader():
    return {"objects": [
        {"id": "fader", "name": "ScreenFader", "components": [
            {"type": "Canvas", "sortingOrder": 100},
            {"type": "CanvasGroup", "alpha": 0, "interactable": False, "blocksRaycasts": False},
            {"type": "Image", "color": [0, 0, 0, 1], "raycastTarget": False},
            {"type": "ScreenFader"}]},
    ]}


def prefab_level_hud():
    # The message-target object: the counter, the fader of the renderers that the level gate
    # and the hazards announce, and the impact effects of hits and breakables. The two notices
    # are the level gate's refusal.
    return {"objects": [
        {"id": "hud", "name": "CollectibleHud", "tag": "CollectibleCounter", "components": [
            {"type": "Canvas", "sortingOrder": 50},
            {"type": "Animator", "layers": [{"name": "Base Layer", "states": [{"name": "CounterIdle", "clip": None}]}],
             "parameters": [{"name": "CounterIdle", "type": "Bool"}, {"name": "CounterPulse", "type": "Trigger"}]},
            {"type": "CollectibleCounter", "text": ref("text", "Text"), "idleAnimator": ref("hud", "Animator"),
             "changeAnimator": ref("text", "Animator"), "pulseAnimator": ref("hud", "Animator"),
             "icon": ref("icon", "Image")},
            {"type": "MaterialFloatFader"},
            {"type": "ImpactEffectPool", "firstParent": ref("impact_effects"), "firstEffectPrefab": {"prefab": "impact_dust"},
             "secondParent": ref("impact_effects"), "secondEffectPrefab": {"prefab": "impact_flash"}}]},
        {"id": "impact_effects", "name": "ImpactEffects", "parent": "hud"},
        {"id": "text", "name": "CounterText", "parent": "hud", "components": [
            {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
             "sizeDelta": [160, 48], "anchoredPosition": [72, -16]},
            {"type": "Text", "text": "0", "font": "ui_font", "fontSize": 32},
            {"type": "Animator", "layers": [{"name": "Base Layer", "states": [
                {"name": "CounterStill", "clip": None}, {"name": "CounterChange", "clip": None}],
                "default": "CounterStill"}]}]},
        {"id": "icon", "name": "CounterIcon", "parent": "hud", "components": [
            {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
             "sizeDelta": [48, 48], "anchoredPosition": [16, -16]},
            {"type": "Image", "sprite": "checker_sprite", "color": [1, 0.85, 0.2, 1]}]},
        {"id": "notice_panel", "name": "GateNoticePanel", "parent": "hud", "components": [
            {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
             "sizeDelta": [520, 72], "anchoredPosition": [0, 120]},
            {"type": "Image", "color": [0, 0, 0, 0.6]}]},
        {"id": "notice_text", "name": "GateNoticeText", "parent": "hud", "components": [
            {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
             "sizeDelta": [500, 60], "anchoredPosition": [0, 120]},
            {"type": "Text", "text": "Show the three lights first", "font": "ui_font", "fontSize": 28,
             "alignment": 4}]},
    ]}


def prefab_pickup_sounds():
    objects = [{"id": "sounds", "name": "LevelSounds"}]
    for i in range(1, 8):
        objects.append({"id": "pickup_%d" % i, "name": "PickupSound%d" % i, "parent": "sounds",
                        "components": [{"type": "AudioSource", "clip": "pickup_sound_%d" % i, "playOnAwake": False}]})
    objects.append({"id": "respawn", "name": "RespawnSound", "parent": "sounds",
                    "components": [{"type": "AudioSource", "clip": "respawn_sound", "playOnAwake": False}]})
    return {"objects": objects}


PREFABS = {
    "player_one": prefab_player(True),
    "player_two": prefab_player(False),
    "collectible": prefab_collectible(),
    "checkpoint": prefab_checkpoint(),
    "hazard": prefab_hazard(),
    "fall_volume": prefab_fall_volume(),
    "portal": prefab_portal(),
    "fader": prefab_fader(),
    "level_hud": prefab_level_hud(),
    "level_sounds": prefab_pickup_sounds(),
}


# ---------------------------------------------------------------------------------------------
# Pieces every playable scene has

def common_objects(name, start, with_player_two=True):
    """Fader with the save mirror on its fade to black, HUD, sounds, players, camera, positioner."""
    objs = [
        {"id": "scene_root", "name": name},
        {"id": "fader", "prefab": "fader",
         # Every fade to black in play (portal, level gate, respawn) mirrors the progress to the
         # save file first.
         "set": {"fader": {"ScreenFader": {"fadeOutStarted": [
             {"ref": "progress_mirror", "component": "ProgressMirror", "call": "SaveFromPrefs"}]}}}},
        {"id": "progress_mirror", "name": "ProgressMirror", "components": [{"type": "ProgressMirror"}]},
        {"id": "hud", "prefab": "level_hud"},
        {"id": "sounds", "prefab": "level_sounds"},
        {"id": "player_one", "prefab": "player_one", "position": list(start)},
    ]
    if with_player_two:
        objs.append({"id": "player_two", "prefab": "player_two",
                     "position": [start[0] + 1.5, start[1], start[2]]})
    objs.append({"id": "player_two_spawn", "name": "PlayerTwoSpawn",
                 "position": [start[0] + 1.5, start[1] + 0.05, start[2]]})
    objs += [
        {"id": "main_camera", "name": "Main Camera", "tag": "MainCamera",
         "position": [start[0], start[1] + 4, start[2] - 7], "rotation": [20, 0, 0],
         "components": [{"type": "Camera"}, {"type": "AudioListener"},
                        {"type": "FollowCameraZoom", "cameraObject": ref("player_one")}]},
        {"id": "respawn_positioner", "name": "RespawnPositioner", "components": [
            {"type": "RespawnPositioner", "firstObject": ref("player_one"),
             "secondObject": ref("player_two") if with_player_two else None}]},
    ]
    return objs


def fall_volume(id_, pos, size):
    return {"id": id_, "prefab": "fall_volume", "position": list(pos), "set": {
        "fall_volume": {"BoxCollider": {"size": list(size)},
                        "RespawnTrigger": {"player": ref("player_one"), "messageTarget": ref("respawn_positioner")},
                        "FallRespawn": {"target": ref("player_two"), "spawnPoint": ref("player_two_spawn")}}}}


def collectible(id_, pos):
    return {"id": id_, "prefab": "collectible", "position": list(pos)}


def checkpoint(id_, z, x=0.0, y=0.0):
    return {"id": id_, "prefab": "checkpoint", "position": [x, y, z], "set": {
        "checkpoint": {"CheckpointTrigger": {"positioner": ref("respawn_positioner", "RespawnPositioner")}}}}


def portal(id_, pos, target, rotation=None):
    o = {"id": id_, "prefab": "portal", "position": list(pos),
         "set": {"portal": {"LevelPortal": {"targetScene": target}}}}
    if rotation:
        o["rotation"] = list(rotation)
    return o


# ---------------------------------------------------------------------------------------------
# A collectible level

def level(index, name, goal_type, floor, threshold):
    # Small differences per level: where the side collectibles sit and how high the course is.
    v = [5, 6, 7, 8, 9, 12, 13, 14].index(index)
    side = 1.0 if v % 2 else -1.0
    objs = common_objects(name, (0, 0, 0))
    objs.append({"id": "level_music", "name": "LevelMusic", "components": [
        {"type": "AudioSource", "clip": "level_music", "loop": True, "playOnAwake": True, "volume": 1}]})

    # The tally keeps this level's counter key in the store.
    slot = [False] * 8
    slot[SLOT[index]] = True
    objs += [
        {"id": "tally_source", "name": "TallySource", "components": [
            {"type": "CollectibleFlyAway", "enabled": False},
            {"type": "CollectiblePickup", "collectibleObject": ref("tally_source"),
             "effectObject": ref("tally_source")}]},
        {"id": "collectible_tally", "name": "CollectibleTally", "components": [
            {"type": "LevelCollectibleTally", "pickupSource": ref("tally_source"), "slotEnabled": slot}]},
        {"id": "total_sign", "name": "TotalSign", "position": [side * 3.5, 2.5, 4], "components": [
            {"type": "TextMesh", "text": "0", "font": "ui_font", "characterSize": 0.2},
            {"type": "CollectibleTotalText", "textObject": ref("total_sign")}]},
    ]

    # Floors: start, between the gate and the hazard, after the platform, the goal.
    def floor_box(id_, z0, z1, width=6.0, top=0.0):
        return box(id_, id_.title().replace("_", ""), (0, top - 0.5, (z0 + z1) / 2), (width, 1, z1 - z0), floor)
    objs += [
        floor_box("floor_start", -9, 14),
        floor_box("floor_middle", 20, 40),
        floor_box("floor_after_platform", 44.5, 50),
        floor_box("floor_goal", 54, 71),
        box("end_wall", "EndWall", (0, 1.5, 71.5), (8, 3, 1), "stone_material"),
        box("start_wall", "StartWall", (0, 1.5, -9.5), (8, 3, 1), "stone_material"),
    ]
    # Low rails keep a wandering player on the course.
    for z0, z1, tag in ((-9, 14, "start"), (20, 40, "middle"), (54, 71, "goal")):
        for sx in (-1, 1):
            objs.append(box("rail_%s_%s" % (tag, "l" if sx < 0 else "r"), "Rail", (sx * 3.25, 0.4, (z0 + z1) / 2),
                            (0.5, 0.8, z1 - z0), "stone_material"))

    # The hub portal behind the start: walking back leads home.
    objs.append(portal("hub_portal", (0, 0, -6.5), HUB, rotation=[0, 180, 0]))

    # Collectibles: four on the way to the first checkpoint, one over the gate bridge, four
    # before the second checkpoint, two after the hazard, one over the platform, one before the
    # lock and three on the way to the level gate.
    zs = [3, 5, 7, 9, 17, 22, 24, 26, 28, 37, 39, 42, 47, 57, 62, 63.5]
    xs = [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]
    for i, (z, x) in enumerate(zip(zs, xs), start=1):
        objs.append(collectible("pickup_%d" % i, (x, 1, z)))

    objs.append(checkpoint("checkpoint_1", 12))
    objs.append(checkpoint("checkpoint_2", 31))
    objs.append(checkpoint("checkpoint_3", 56))

    # The first gap, bridged once the total is above the gate's count: three more than it
    # took to open the level in the hub.
    objs.append({"id": "gate_bridge", "name": "GateBridge", "position": [0, -0.5, 17], "scale": [4, 1, 6],
                 "components": [
        {"type": "BoxCollider", "enabled": False},
        {"type": "MeshRenderer", "mesh": "box", "materials": ["gate_closed_material"]},
        {"type": "CollectibleGate", "required": threshold + 2, "material": "gate_open_material"}]})
    objs.append(fall_volume("fall_gate_gap", (0, -8, 17), (40, 4, 6)))

    # The hazard strip across the course after the second checkpoint: jump it.
    objs.append({"id": "hazard", "prefab": "hazard", "position": [0, 0.075, 35], "scale": [6, 0.15, 0.3], "set": {
        "hazard": {"RespawnTrigger": {"player": ref("player_one"), "messageTarget": ref("respawn_positioner")}}}})

    # Props along the middle: a crate beside the course that breaks when walked past, a machine
    # whose switch swaps its two behaviours, and a door that closes while player one stands on
    # its pad and opens as the pad is left.
    cx = side * 2.0
    objs += [
        {"id": "crate", "name": "Crate", "position": [cx, 0.5, 23], "components": [
            {"type": "MeshRenderer", "mesh": "box", "materials": ["crate_material"]},
            {"type": "BoxCollider", "size": [1.0, 1, 1]},
            {"type": "Animation", "clips": ["BreakAnimation"], "playAutomatically": False},
            {"type": "AudioSource", "clip": "crate_break", "playOnAwake": False}]},
        {"id": "crate_trigger", "name": "CrateTrigger", "position": [0, 1, 23], "components": [
            {"type": "BoxCollider", "size": [6, 2, 2], "isTrigger": True},
            {"type": "BreakableProp5", "brokenObject": ref("crate"), "colliderObject": ref("crate")}]},
        {"id": "machine", "name": "Machine", "position": [-cx * 1.2, 0.5, 25.5], "scale": [1, 1, 1], "components": [
            {"type": "MeshRenderer", "mesh": "box", "materials": ["stone_material"]},
            {"type": "ToggledBehaviourA", "enabled": False}, {"type": "ToggledBehaviourB"}]},
        {"id": "machine_switch", "name": "MachineSwitch", "position": [0, 1, 25.5], "components": [
            {"type": "BoxCollider", "size": [6, 2, 1], "isTrigger": True},
            {"type": "SwitchTrigger1", "firstBehaviour": ref("machine", "ToggledBehaviourA"),
             "secondBehaviour": ref("machine", "ToggledBehaviourB")}]},
        {"id": "door_pad", "name": "DoorPad", "position": [0, 1, 29], "components": [
            {"type": "BoxCollider", "size": [6, 2, 1.5], "isTrigger": True},
            {"type": "DoorTrigger", "holder": ref("door_machine"), "animatedObject": ref("door"), "door": ref("door")}]},
        {"id": "door", "name": "Door", "position": [0, 0, 32.5], "components": [
            {"type": "BoxCollider", "size": [6, 3, 0.3], "enabled": False, "center": [0, 1.5, 0]},
            {"type": "Animation", "clips": ["SwitchOffAnimation"], "playAutomatically": False}]},
        {"id": "door_panel", "name": "Panel", "parent": "door", "position": [0, 1.5, 0], "scale": [6, 3, 0.3],
         "components": [{"type": "MeshRenderer", "mesh": "box", "materials": ["gate_closed_material"]}]},
        {"id": "door_machine", "name": "DoorMachine", "position": [cx * 1.4, 0.5, 32.5], "components": [
            {"type": "MeshRenderer", "mesh": "box", "materials": ["stone_material"]},
            {"type": "ToggledBehaviourA"}, {"type": "ToggledBehaviourB"}]},
    ]

    # The moving platform over the second gap, always reaching both sides; whoever stands on
    # it rides along.
    objs.append({"id": "platform", "name": "MovingPlatform", "position": [0, -0.5, 42.25], "components": [
        {"type": "Animator", "layers": [{"name": "Base Layer", "states": ["platform_shuttle"],
                                         "default": "platform_shuttle"}]}]})
    # The deck keeps a unit scale: riders become its children.
    objs.append({"id": "platform_deck", "name": "Deck", "parent": "platform", "components": [
        {"type": "BoxCollider", "size": [4, 1, 5.5]}]})
    objs.append(visual("platform_deck_look", "DeckLook", (0, 0, 0), (4, 1, 5.5), "box", "platform_material",
                       parent="platform_deck"))
    objs.append({"id": "platform_rider", "name": "PlatformRider", "parent": "platform_deck", "position": [0, 1.2, 0],
                 "components": [{"type": "BoxCollider", "size": [4, 1.4, 5.5], "isTrigger": True},
                                {"type": "PlatformParent"}]})
    objs.append(fall_volume("fall_platform_gap", (0, -8, 42.25), (40, 4, 5)))

    # The last gap, bridged by the lock once ten collectibles of this level are counted.
    objs.append({"id": "lock_bridge", "name": "LockBridge", "position": [0, -0.5, 52], "scale": [4, 1, 4],
                 "components": [
        {"type": "BoxCollider", "enabled": False},
        {"type": "MeshRenderer", "mesh": "box", "materials": ["gate_closed_material"]}]})
    objs.append({"id": "bridge_lock", "name": "BridgeLock", "components": [
        {"type": "CollectibleLock", "threshold": threshold + 10, "target": ref("lock_bridge"),
         "material": "gate_open_material"}]})
    objs.append(fall_volume("fall_lock_gap", (0, -8, 52), (40, 4, 4)))
    # Anything falling off the sides of the course.
    objs.append(fall_volume("fall_below", (0, -14, 30), (80, 4, 120)))

    # Camera: further out over the gate gap, back in after it, higher over the platform.
    objs += [
        {"id": "zone_far", "name": "CameraDistanceIncreaseZone", "position": [0, 1, 13.5], "components": [
            {"type": "BoxCollider", "size": [6, 2, 1], "isTrigger": True},
            {"type": "CameraDistanceIncreaseZone", "followCameraObject": ref("player_one"), "limit": 9}]},
        {"id": "zone_near", "name": "CameraDistanceDecreaseZone", "position": [0, 1, 21], "components": [
            {"type": "BoxCollider", "size": [6, 2, 1], "isTrigger": True},
            {"type": "CameraDistanceDecreaseZone", "followCameraObject": ref("player_one"), "limit": 7}]},
        {"id": "zone_high", "name": "CameraHeightIncreaseZone", "position": [0, 1, 39.5], "components": [
            {"type": "BoxCollider", "size": [6, 2, 1], "isTrigger": True},
            {"type": "CameraHeightIncreaseZone", "followCameraObject": ref("player_one"), "limit": 4}]},
        {"id": "zone_low", "name": "CameraHeightDecreaseZone", "position": [0, 1, 55], "components": [
            {"type": "BoxCollider", "size": [6, 2, 1], "isTrigger": True},
            {"type": "CameraHeightDecreaseZone", "followCameraObject": ref("player_one"), "rate": 0.02,
             "limit": 2}]},
    ]

    # The goal: its three indicators beside the course, then the level gate that needs the
    # same three and takes the player home.
    objs.append({"id": "goal_trigger", "name": "LevelGoal", "position": [0, 1.5, 60], "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [6, 3, 1]},
        {"type": goal_type, "marker1": ref("goal_indicator_1"), "marker2": ref("goal_indicator_2"),
         "marker3": ref("goal_indicator_3")}]})
    for i in range(1, 4):
        objs.append(visual("goal_indicator_%d" % i, "GoalIndicator%d" % i, (-side * 2.2, 1.2, 58 + i), (0.4, 0.4, 0.4),
                           "sphere", "marker_material"))
    objs.append({"id": "level_gate", "name": "LevelGate", "position": [0, 1.5, 65], "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [6, 3, 1]},
        {"type": "AudioSource", "clip": "gate_open_sound", "playOnAwake": False},
        {"type": "TimedSceneLoader", "enabled": False, "targetScene": HUB},
        {"type": "LevelGate", "sceneLoader": ref("level_gate", "TimedSceneLoader"),
         "noticeGraphic1": ref("hud/notice_panel", "Image"), "noticeGraphic2": ref("hud/notice_text", "Text"),
         "openingSoundObject": ref("level_gate"), "litObject": ref("gate_light"),
         "revealedObject1": ref("gate_pillar_1"), "revealedObject2": ref("gate_pillar_2"),
         "revealedObject3": ref("gate_pillar_3"), "marker1": ref("goal_indicator_1"),
         "marker2": ref("goal_indicator_2"), "marker3": ref("goal_indicator_3"),
         "musicObject": ref("level_music"), "saveProgress": True}]})
    objs.append({"id": "gate_light", "name": "GateLight", "position": [0, 3.2, 66], "scale": [5, 0.3, 0.3],
                 "components": [{"type": "MeshRenderer", "enabled": False, "mesh": "box",
                                 "materials": ["gate_light_material"]},
                                {"type": "AlphaRampUp", "enabled": False, "targetObject": ref("gate_light")}]})
    for i, x in enumerate((-2.5, 0, 2.5), start=1):
        objs.append({"id": "gate_pillar_%d" % i, "name": "GatePillar%d" % i, "position": [x, 1, 67.5],
                     "scale": [0.6, 2, 0.6], "components": [
                         {"type": "MeshRenderer", "enabled": False, "mesh": "cylinder",
                          "materials": ["gate_open_material"]}]})
    return {"name": name, "objects": objs}


# ---------------------------------------------------------------------------------------------
# The hub

def hub():
    objs = common_objects("hub", (0, 0, 0))
    objs.append({"id": "hub_music", "name": "HubMusic", "components": [
        {"type": "AudioSource", "clip": "level_music", "loop": True, "playOnAwake": True}]})
    objs.append({"id": "total_sign", "name": "TotalSign", "position": [-2, 2.5, 3], "components": [
        {"type": "TextMesh", "text": "0", "font": "ui_font", "characterSize": 0.25},
        {"type": "CollectibleTotalText", "textObject": ref("total_sign")}]})
    # The avenue along +z, a wall at its end; each level's island off its side.
    objs.append(box("avenue", "Avenue", (0, -0.5, 29), (6, 1, 66), "stone_material"))
    objs.append(box("avenue_end", "AvenueEnd", (0, 1.5, 62.5), (8, 3, 1), "stone_material"))
    objs.append(box("avenue_start", "AvenueStart", (0, 1.5, -4.5), (8, 3, 1), "stone_material"))

    branches = [(3, LEVEL3_HUB[1], LEVEL3_HUB[2], None, 0)] + [
        (idx, sidex, z, kind, thr) for idx, _, _, _, thr, sidex, z, kind in LEVELS]
    for idx, sx, z, kind, thr in branches:
        tag = "%02d" % idx
        bridge = {"id": "bridge_" + tag, "name": "Bridge%s" % tag, "position": [sx * 6, -0.5, z],
                  "scale": [6, 1, 4], "components": [
            {"type": "BoxCollider", "enabled": kind is None},
            {"type": "MeshRenderer", "mesh": "box",
             "materials": ["gate_open_material" if kind is None else "gate_closed_material"]}]}
        if kind == "gate":
            bridge["components"].append({"type": "CollectibleGate", "required": thr - 1,
                                         "material": "gate_open_material"})
        objs.append(bridge)
        if kind == "lock":
            objs.append({"id": "lock_" + tag, "name": "Lock%s" % tag, "components": [
                {"type": "CollectibleLock", "threshold": thr, "target": ref("bridge_" + tag),
                 "material": "gate_open_material"}]})
        objs.append(box("island_" + tag, "Island%s" % tag, (sx * 12, -0.5, z), (6, 1, 6), "ground_material"))
        # The portal faces the avenue across the island.
        objs.append(portal("portal_" + tag, (sx * 13.5, 0, z), idx, rotation=[0, 90 * sx, 0]))
        objs.append({"id": "sign_" + tag, "name": "Sign%s" % tag, "position": [sx * 4, 2.2, z - 2.5],
                     "components": [{"type": "TextMesh", "text": "%d" % idx if kind is None else
                                     "%d  (%d)" % (idx, thr), "font": "ui_font", "characterSize": 0.15}]})
    objs.append(fall_volume("fall_below", (0, -10, 29), (80, 4, 100)))

    # Trophies at the start for the goals reached, in this run or saved.
    trophies = [("LevelGoalActivator1", None), ("LevelGoalActivator2", None), ("LevelGoalActivator3", None),
                ("LevelGoalActivator4", "Goal4Done"), ("LevelGoalActivator5", None)]
    for i, (cls, key) in enumerate(trophies, start=1):
        x = -2.4 + (i - 1) * 1.2
        objs.append(visual("trophy_%d" % i, "Trophy%d" % i, (x, 0.6, -3.3), (0.5, 0.5, 0.5), "sphere",
                           "trophy_material", active=False))
        act = {"type": cls, "target": ref("trophy_%d" % i)}
        if key:
            act["key"] = key
        objs.append({"id": "trophy_activator_%d" % i, "name": "TrophyActivator%d" % i, "components": [act]})
        objs.append(visual("pedestal_%d" % i, "Pedestal%d" % i, (x, 0.15, -3.3), (0.6, 0.3, 0.6), "box",
                           "stone_material"))
    # The hand-made part: the controls prompt panel with its back action.
    with open(os.path.join(ROOT, "scripts", "scene_parts", "hub_prompts.json")) as f:
        objs += json.load(f)["objects"]
    return {"name": "hub", "objects": objs}


# ---------------------------------------------------------------------------------------------

def outputs():
    files = {}
    for name, data in PREFABS.items():
        files[os.path.join(SCENES, "prefabs", name + ".json")] = data
    files[os.path.join(SCENES, "04_hub.json")] = hub()
    for idx, name, goal, floor, thr, *_ in LEVELS:
        if idx in HAND_MADE:
            continue
        files[os.path.join(SCENES, "%02d_%s.json" % (idx, name))] = level(idx, name, goal, floor, thr)
    return {path: json.dumps(data, indent=1) + "\n" for path, data in files.items()}


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    for path, text in outputs().items():
        old = open(path).read() if os.path.exists(path) else None
        if old == text:
            continue
        if check:
            stale.append(os.path.relpath(path, ROOT))
        else:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write(text)
    if stale:
        print("out of date (run scripts/gen_scenes.py): " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
