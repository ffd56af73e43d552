#!/usr/bin/env python3
"""Writes the hub (scene 4), the collectible levels 6-9 and 12-14 and the prefabs they place.

The hub's controls prompt panel is hand-made, in scripts/scene_parts/hub_prompts.json.
The files are checked in; `--check` exits 1 when one of them differs from what this script
writes (a test runs it), so edit the layouts here, not in the JSON.

Every level is a course along +z from its start at the origin, laid section by section (in
its own order, see COURSES) and played facing forward: the hub portal behind the start,
collectibles along the way, a slow mist, checkpoints, a gap that the collectible gate bridges, an
open gap to jump, a jump pad up to a ledge, a crate, a switch and a door, spikes that hit player
one back to the last checkpoint, ice, two shooters, a moving platform over a gap, a gap that the
lock bridges, the goal with its three indicators (each shown by a crystal: on the ledge, behind
the door, and in a bay beside the goal that walking straight on passes) and the level gate that
takes the player back to the hub. Player two waits beside the start until it joins. Level 5 (the props course) and
level 3 are hand-made; the hub leads to them too.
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
# The levels in the order of their names' rows in text table 2.
LEVEL_NAME_ROWS = [3, 5, 6, 7, 8, 9, 12, 13, 14]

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
    # Under the level: player one goes back to the last checkpoint (through the positioner,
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
    # are the level gate's refusal. The HUD brings the scene's text table and keeps its texts in
    # the saved language.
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
            # Hidden until a gate refuses: a scene without a gate never shows it.
            {"type": "Image", "color": [0, 0, 0, 0]}]},
        {"id": "notice_text", "name": "GateNoticeText", "parent": "hud", "components": [
            {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
             "sizeDelta": [500, 60], "anchoredPosition": [0, 120]},
            {"type": "Text", "text": "Light the three lights first", "font": "ui_font", "fontSize": 28,
             "alignment": 4, "color": [1, 1, 1, 0]}]},
        {"id": "texts", "name": "HudTexts", "parent": "hud", "components": [
            {"type": "LocalizationTable", "rightToLeftFont": "ui_font_rtl"},
            {"type": "LocalizedTextGroup", "entries": [
                {"text": ref("notice_text", "Text"), "table": 1, "row": 11}]}]},
    ]}


def prefab_pause_menu():
    # Under the HUD: the panel that the pause shows, with what Pause and Confirm do. Its animator
    # opens the box and folds it shut on the closing state; the texts are kept in the saved
    # language from the start, although the panel is hidden until the game pauses.
    text = lambda id_, name, pos, size, font_size, **extra: {
        "id": id_, "name": name, "parent": "box", "components": [
            {"type": "RectTransform", "anchoredPosition": pos, "sizeDelta": size},
            dict({"type": "Text", "font": "ui_font", "fontSize": font_size, "alignment": 4,
                  "raycastTarget": False}, **extra)]}
    return {"objects": [
        {"id": "pause_menu", "name": "PauseMenu", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            {"type": "LocalizedTextGroup", "entries": [
                {"text": ref("title", "Text"), "table": 4, "row": 8},
                {"text": ref("hint", "Text"), "table": 4, "row": 10}]}]},
        {"id": "panel", "name": "PauseMenuPanel", "parent": "pause_menu", "active": False, "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            {"type": "Image", "color": [0, 0, 0, 0.45], "raycastTarget": False},
            {"type": "Animator", "updateMode": "UnscaledTime", "layers": [{"name": "Base Layer", "states": [
                {"name": "PauseMenuOpen", "clip": "pause_menu_open"},
                {"name": "PauseMenuClose", "clip": "pause_menu_close"}]}]}]},
        {"id": "box", "name": "PauseMenuBox", "parent": "panel", "components": [
            # Near the top edge, clear of player one, whom the follow camera keeps mid-screen.
            {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
             "anchoredPosition": [0, -60], "sizeDelta": [720, 200]},
            {"type": "Image", "color": [0.1, 0.13, 0.24, 0.95], "raycastTarget": False}]},
        text("title", "PauseTitle", [0, 40], [680, 80], 52, text="Paused"),
        text("hint", "PauseHint", [0, -50], [680, 60], 24, text="Pause: resume \u00b7 Confirm: close the menu"),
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
    "pause_menu": prefab_pause_menu(),
}


# ---------------------------------------------------------------------------------------------
# Pieces every playable scene has

def animator_layers(hit_state):
    # Layer 1 takes the throw, layer 2 the hit; both rest at weight 0.
    hit = [{"name": "HitIdle", "clip": None}]
    if hit_state:
        hit.append({"name": "Hit", "clip": "player_hit"})
    return {"layers": [
        {"name": "Base Layer", "states": ["player_idle", "player_walk", "player_run", "player_jump"],
         "default": "player_idle"},
        {"name": "Throw Layer", "states": [{"name": "Throw", "clip": "player_throw", "speedParameter": "ThrowSpeed"}]},
        {"name": "Hit Layer", "states": hit, "default": "HitIdle"}],
        "parameters": [{"name": "ThrowSpeed", "type": "Float", "value": 1}]}


def ground_detector(controller_field, controller):
    return {"type": "GroundMaterialDetector", "slipperyMaterials": ["ice_material"], controller_field: controller,
            "rayOffset": [0, 0.5, 0], "rayLength": 1.0, "groundLayers": ["Default", "Ground"]}


def players(start, waiting):
    """Both players with their throws, zones, hits and player two's join.

    Player one starts at `start`; player two waits at `waiting`, off the way, until its Pause
    joins it: it is then put at the anchor beside player one."""
    one = {"id": "player_one", "prefab": "player_one", "position": list(start),
           "set": {"player_one": {"Animator": animator_layers(True)}},
           "components": [
               # Blue, the third material, throws the large ball.
               {"type": "PlayerThrowAction", "projectilePrefab1": {"prefab": "projectile_small"},
                "projectilePrefab2": {"prefab": "projectile_medium"}, "projectilePrefab3": {"prefab": "projectile_large"},
                "plainMaterial": "player_material", "material1": "player_red", "material2": "player_green",
                "material3": "player_blue", "hitCollider": ref("player_one_hand", "SphereCollider"),
                "characterRenderer": ref("player_one/body", "MeshRenderer")},
               {"type": "SlowZoneWithEffect", "characterObject": ref("player_one"), "soundObject": ref("zone_sound"),
                "effectPrefab": {"prefab": "slow_zone_effect"}},
               {"type": "EffectTrigger", "characterObject": ref("player_one"), "soundObject": ref("effect_sound"),
                "effectPrefab": {"prefab": "slow_zone_effect"}},
               {"type": "SlipperyZone", "characterObject": ref("player_one")},
               ground_detector("playerOneController", ref("player_one", "PlayerMoveController")),
               {"type": "HitRespawnSequence", "character": ref("player_one"), "flashObject": ref("player_one_flash"),
                "respawnTarget": ref("respawn_positioner")}]}
    two = {"id": "player_two", "prefab": "player_two", "position": list(waiting),
           "set": {"player_two": {"Animator": animator_layers(False)}},
           "components": [
               {"type": "Animation", "clips": ["PlayerTwoHit"], "playAutomatically": False},
               {"type": "PlayerThrowAction", "playerNumber": 2, "plainMaterial": "player_material",
                "hitCollider": ref("player_two_hand", "SphereCollider")},
               {"type": "SlowLowGravityZone", "characterObject": ref("player_two")},
               {"type": "PlayerTwoSlipperyZone", "characterObject": ref("player_two")},
               ground_detector("playerTwoController", ref("player_two", "PlayerTwoMoveController")),
               {"type": "PlayerTwoRespawn", "character": ref("player_two"), "hitSoundObject": ref("player_two_hit_sound"),
                "flashObject": ref("player_two_flash"), "anchor": ref("player_two_anchor"),
                "arrivalSoundObject": ref("player_two_arrival_sound"), "particlesObject": ref("player_two_arrival_burst"),
                "joinObject": ref("player_two_join")}]}
    objs = [one, two]
    for who, body in (("player_one", "PlayerOne"), ("player_two", "PlayerTwo")):
        objs += [
            {"id": who + "_hand", "name": body + "Hand", "parent": who, "position": [0, 1, 0.6], "components": [
                {"type": "SphereCollider", "isTrigger": True, "enabled": False, "radius": 0.4}]},
            {"id": who + "_flash", "name": body + "Flash", "parent": who, "position": [0, 1, 0], "components": [
                {"type": "MeshRenderer", "mesh": "capsule", "enabled": False, "materials": ["hit_flash"]}]},
        ]
    # Where player two arrives after a join, a regroup, a hit or a fall: beside player one.
    objs += [
        {"id": "player_two_anchor", "name": "PlayerTwoAnchor", "parent": "player_one", "position": [1.5, 0, 0]},
        {"id": "player_two_arrival_burst", "name": "PlayerTwoArrivalBurst", "parent": "player_two_anchor",
         "components": [{"type": "ParticleSystem", "playOnAwake": False, "loop": False, "duration": 0.3,
                         "startLifetime": 0.6, "emissionRate": 40, "startColor": [0.7, 0.4, 1, 1]}]},
        {"id": "player_two_join", "name": "PlayerTwoJoin", "components": [
            {"type": "PlayerTwoJoinBehaviour", "enabled": False}]},
        sound("player_two_hit_sound", "PlayerTwoHitSound", "player_two_hit_sound"),
        sound("player_two_arrival_sound", "PlayerTwoArrivalSound", "player_two_arrival_sound"),
        sound("zone_sound", "ZoneSound", "zone_whoosh"),
        sound("effect_sound", "EffectSound", "effect_chime"),
        sound("pause_sound", "PauseSound", "pause_sound"),
        sound("resume_sound", "ResumeSound", "resume_sound"),
    ]
    return objs


def sound(id_, name, clip):
    return {"id": id_, "name": name, "components": [{"type": "AudioSource", "clip": clip, "playOnAwake": False}]}


def common_objects(name, start, waiting):
    """Fader with the save mirror on its fade to black, HUD, sounds, players, camera, positioner."""
    objs = [
        {"id": "scene_root", "name": name},
        {"id": "fader", "prefab": "fader",
         # Every fade to black in play (portal, level gate, respawn) mirrors the progress to the
         # save file first.
         "set": {"fader": {"ScreenFader": {"fadeOutStarted": [
             {"ref": "progress_mirror", "component": "ProgressMirror", "call": "SaveFromPrefs"}]}}}},
        {"id": "progress_mirror", "name": "ProgressMirror", "components": [{"type": "ProgressMirror"}]},
        # The message target also shows the pause menu and player two's off-screen arrow, which
        # is placed in reference-resolution units.
        {"id": "hud", "prefab": "level_hud", "components": [
            {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [1280, 720]},
            {"type": "PauseMessageReceiver", "menuObject": ref("pause_menu/panel")},
            {"type": "SecondPlayerIndicator", "arrow": ref("player_two_arrow", "RectTransform")}]},
        {"id": "player_two_arrow", "name": "PlayerTwoArrow", "parent": "hud", "components": [
            {"type": "RectTransform", "sizeDelta": [64, 64]},
            {"type": "Image", "sprite": "checker_sprite", "color": [0.7, 0.4, 1, 1], "raycastTarget": False}]},
        {"id": "pause_menu", "prefab": "pause_menu", "parent": "hud"},
        {"id": "sounds", "prefab": "level_sounds"},
    ]
    objs += players(start, waiting)
    objs += [
        {"id": "main_camera", "name": "Main Camera", "tag": "MainCamera",
         "position": [start[0], start[1] + 4, start[2] - 7], "rotation": [20, 0, 0],
         "components": [{"type": "Camera"}, {"type": "AudioListener"},
                        {"type": "FollowCameraZoom", "cameraObject": ref("player_one")},
                        {"type": "PauseMenu"},
                        {"type": "PauseMenuAnimated", "enabled": False, "menuAnimator": ref("pause_menu/panel", "Animator")},
                        {"type": "PauseCompanion", "enabled": False, "material": "pause_dim"}]},
        {"id": "hit_overlay", "name": "HitOverlay", "parent": "main_camera", "position": [0, 0, 0.5], "components": [
            {"type": "MeshRenderer", "mesh": "quad", "enabled": False, "materials": ["hit_overlay"]},
            {"type": "AlphaRampUp", "enabled": False, "targetObject": ref("hit_overlay")}]},
        {"id": "respawn_positioner", "name": "RespawnPositioner", "components": [
            {"type": "RespawnPositioner", "firstObject": ref("player_one"), "secondObject": ref("player_two")}]},
    ]
    return objs


def fall_catch(id_, pos, size):
    """Under the whole level: player one falling is sent back to the last checkpoint (through
    the positioner, which takes player two along). Nothing else reacts to it.

    One catch, never one under another: a falling player is still inside or below the first it
    meets during the second before it is moved, and a second catch below would start a second
    respawn (its sound, its fade, a second move after the first)."""
    return {"id": id_, "name": "FallCatch", "position": list(pos), "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": list(size)},
        {"type": "RespawnTrigger", "player": ref("player_one"), "messageTarget": ref("respawn_positioner")}]}


def deep_fall(pos, size):
    """Far below everything: player two falling alone is put back beside player one. Player one
    is sent back by the catch above before it could fall this far, and every thrown or shot
    ball is gone before it gets here, so only player two meets it (its body and its interact
    trigger, two sequences to the same spot)."""
    return {"id": "fall_deep", "prefab": "fall_volume", "position": list(pos), "set": {
        "fall_volume": {"BoxCollider": {"size": list(size)},
                        "RespawnTrigger": {"player": ref("player_one"), "messageTarget": ref("respawn_positioner")},
                        "FallRespawn": {"target": ref("player_two"), "spawnPoint": ref("player_two_anchor")}}}}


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
# A collectible level: a course along +z, laid section by section from the start at the origin
# and played facing forward. Every section can be walked straight through at x = 0 but the open
# gap, which takes a jump; the collectibles sit on that line, the side hazards and the goal's
# crystal off it.

FALL_CATCH_Y = -8     # the catch under the course, 4 high: a fall is caught 6 below the lowest floor
# Player one is moved a second after it meets the catch. Walking into a gap with the doubled
# gravity the pad leaves, it meets the catch at 23 m/s and is at y -49 when moved; off a side
# from the top of a pad's lift (5 m up), it would be near -56.
DEEP_FALL_Y = -84
JUMP_RUN_UP = 3.0     # the floor before a jump's gap
# The players' jump (1.0 high at gravity 20) is 0.63 s in the air: at a trot of 4 or 5 m/s a
# press from about 1.5 or 2 m before the edge until the controller's 0.3 s grace after it clears
# 2 m, and a player who walks on, or stands at the edge and jumps, drops in.
JUMP_GAP = 2.0
GOAL_BAY = (4.0, 12.0)   # where the goal's side bay opens, from the section's start
GOAL_BAY_WIDTH = 3.5


class Course:
    """The course as it is laid: the end of the last section (z), the height of its floor (top)
    and the sideways shift of the section being laid (x). Pieces on the walking line (collectibles,
    the first two crystals, bridges) stay at x = 0; the floor, its rails and what stands beside the way move
    with the shift."""

    def __init__(self, floor, side, threshold, goal):
        self.objs = []
        self.z = 0.0
        self.top = 0.0
        self.x = 0.0
        self.floor_material = floor
        self.side = side
        self.threshold = threshold
        self.goal = goal
        self.pickups = 0
        self.checkpoints = 0
        self.spots = 0
        self.hazards = 0
        self.used = {}

    def add(self, *objs):
        self.objs += objs

    def uid(self, base):
        """The section's own id: the first of its kind keeps the plain one."""
        n = self.used.get(base, 0) + 1
        self.used[base] = n
        return base if n == 1 else "%s_%d" % (base, n)

    def at(self, x, y, z):
        return (self.x + x, self.top + y, z)

    def floor(self, z0, z1, rails=True):
        id_ = self.uid("floor")
        self.add(box(id_, "Floor", self.at(0, -0.5, (z0 + z1) / 2), (6, 1, z1 - z0), self.floor_material))
        if rails:
            for sx in (-1, 1):
                self.add(box("%s_rail_%s" % (id_, "l" if sx < 0 else "r"), "Rail", self.at(sx * 3.25, 0.4, (z0 + z1) / 2),
                             (0.5, 0.8, z1 - z0), "stone_material"))

    def pickup(self, z, y=1.0):
        self.pickups += 1
        self.add(collectible("pickup_%d" % self.pickups, (0, self.top + y, z)))

    def checkpoint(self, z):
        self.checkpoints += 1
        self.add(checkpoint("checkpoint_%d" % self.checkpoints, z, y=self.top))

    def spot(self, z, y=0.0, x=0.0, size=(6, 2, 1)):
        """One of the three places that show a goal indicator: its crystal breaks as player one
        walks through it, and the indicator at the goal lights."""
        self.spots += 1
        i = self.spots
        trigger = "spot_%d" % i
        self.add({"id": trigger, "name": "IndicatorSpot%d" % i, "position": [x, self.top + y + 1, z], "components": [
                      {"type": "BoxCollider", "isTrigger": True, "size": list(size)},
                      {"type": "DestroyRevealTrigger", "destroyedObject": ref(trigger),
                       "revealedObject": ref("goal_indicator_%d" % i), "soundObject": ref("spot_sound")}]},
                 visual("spot_%d_crystal" % i, "IndicatorCrystal%d" % i, (0, 0.2, 0), (0.5, 1.2, 0.5), "box",
                        "marker_material", parent=trigger))

    def side_hazard(self, z):
        """A strip along the rail of the wider side: off the walking line, it sends a player who
        strays onto it back to the last checkpoint."""
        self.hazards += 1
        sx = (1.0 if self.x > 0 else -1.0) if self.x else self.side
        self.add({"id": "side_hazard_%d" % self.hazards, "prefab": "hazard", "position": list(self.at(sx * 2.0, 0.075, z)),
                  "scale": [1.6, 0.15, 3], "set": {"hazard": {"RespawnTrigger": {
                      "player": ref("player_one"), "messageTarget": ref("respawn_positioner")}}}})

    def camera_zone(self, type_, z, **fields):
        f = {"followCameraObject": ref("player_one")}
        f.update(fields)
        self.add({"id": self.uid("camera_zone"), "name": type_, "position": list(self.at(0, 1, z)), "components": [
            {"type": "BoxCollider", "size": [6, 2, 1], "isTrigger": True}, dict({"type": type_}, **f)]})


def sec_start(c, s):
    """The start: the hub portal behind it, player two's waiting ledge beside it, and the first
    collectibles."""
    c.floor(-9, 10)
    # The portal stands behind the camera's start (7 m behind player one), so the first view is open.
    c.add(box("start_wall", "StartWall", (0, 1.5, -9.5), (8, 3, 1), "stone_material"),
          portal("hub_portal", (0, 0, -8.3), HUB, rotation=[0, 180, 0]),
          box("waiting_ledge", "PlayerTwoLedge", (c.side * 5.5, 0.5, -3), (2.5, 1, 2.5), "stone_material"))
    for z in (3, 5, 7):
        c.pickup(z)
    c.z = 10


def sec_pickups(c, s):
    """A plain stretch with a row of collectibles, and a hazard strip beside them."""
    z0 = c.z
    n = s.get("n", 3)
    length = 2.0 * n + 2
    c.floor(z0, z0 + length)
    for i in range(n):
        c.pickup(z0 + 2 + 2 * i)
    c.side_hazard(z0 + length / 2)
    c.z = z0 + length


def sec_slow(c, s):
    """A slow stretch: the mist slows whoever walks in and sends them off faster than before."""
    z0 = c.z
    depth = s.get("depth", 4.0)
    c.floor(z0, z0 + depth + 5)
    c.add({"id": "effect_volume", "name": "EffectVolume", "tag": "EffectZone", "position": list(c.at(0, 1, z0 + 1)),
           "scale": [6, 2, 0.5], "components": [{"type": "BoxCollider", "isTrigger": True, "size": [1, 1, 1]}]},
          {"id": "slow_volume", "name": "SlowVolume", "tag": "SlowZone",
           "position": list(c.at(0, 1, z0 + 2.5 + depth / 2)), "scale": [6, 2, depth], "components": [
               {"type": "BoxCollider", "isTrigger": True, "size": [1, 1, 1]},
               {"type": "MeshRenderer", "mesh": "box", "materials": ["zone_material"]}]})
    c.pickup(z0 + 2.5 + depth / 2)
    c.pickup(z0 + depth + 3.5)
    c.z = z0 + depth + 5


def sec_ice(c, s):
    """An ice patch: its material makes the ground slippery, its volume softens the speed."""
    z0 = c.z
    depth = s.get("depth", 5.0)
    c.floor(z0, z0 + depth + 4)
    mid = z0 + 2 + depth / 2
    c.add({"id": "ice_patch", "name": "IcePatch", "layer": "Ground", "position": list(c.at(0, 0.01 - 0.5, mid)),
           "scale": [6, 1, depth], "components": [{"type": "BoxCollider", "size": [1, 1, 1]},
                                                  {"type": "MeshRenderer", "mesh": "box", "materials": ["ice_material"]}]},
          {"id": "slippery_volume", "name": "SlipperyVolume", "tag": "SlipperyZone", "position": list(c.at(0, 1, mid)),
           "scale": [6, 2, depth], "components": [{"type": "BoxCollider", "isTrigger": True, "size": [1, 1, 1]}]})
    c.pickup(mid - depth / 4)
    c.pickup(mid + depth / 4)
    c.side_hazard(z0 + depth + 2.5)
    c.z = z0 + depth + 4


def sec_checkpoint(c, s):
    z0 = c.z
    c.floor(z0, z0 + 4)
    c.checkpoint(z0 + 2)
    c.z = z0 + 4


def sec_gate_gap(c, s):
    """A gap that the collectible gate bridges once the total is above its count: the level's
    threshold and all but one of the collectibles before it. The camera pulls out over it."""
    z0 = c.z
    c.camera_zone("CameraDistanceIncreaseZone", z0 - 0.5, limit=9)
    c.add({"id": "gate_bridge", "name": "GateBridge", "position": [0, c.top - 0.5, z0 + 3], "scale": [4, 1, 6],
           "components": [
               {"type": "BoxCollider", "enabled": False},
               {"type": "MeshRenderer", "mesh": "box", "materials": ["gate_closed_material"]},
               {"type": "CollectibleGate", "required": c.threshold + c.pickups - 2,
                "material": "gate_open_material"}]})
    c.pickup(z0 + 3)
    c.x = 0.0
    c.camera_zone("CameraDistanceDecreaseZone", z0 + 7, limit=7)
    c.z = z0 + 6


def sec_jump(c, s):
    """A gap with nothing over it: player one has to jump it, and walking on drops it to the
    catch below, back to the last checkpoint."""
    z0 = c.z
    gap = s.get("gap", JUMP_GAP)
    edge = z0 + JUMP_RUN_UP
    c.floor(z0, edge)
    c.floor(edge + gap, edge + gap + 4)
    # Cliffs down to the catch: a player who walks off drops down the gap itself instead
    # of carrying on under the far floor.
    for id_, z in (("jump_cliff", edge - 0.25), ("jump_cliff_far", edge + gap + 0.25)):
        c.add(box(c.uid(id_), "Cliff", c.at(0, (FALL_CATCH_Y + 2 - 1) / 2, z), (6, -(FALL_CATCH_Y + 2) - 1, 0.5),
                  "stone_material"))
    c.z = z0 + JUMP_RUN_UP + gap + 4


def sec_pad(c, s):
    """The jump pad at the foot of a raised ledge: standing in its column lifts player one past
    the ledge's top, onto the collectible and the crystal up there. The ledge's far end drops
    back to the course, or the course goes on at the ledge's height."""
    z0 = c.z
    h = s.get("height", 3.0)
    raised = s.get("raised", False)
    c.floor(z0, z0 + 3)
    c.add({"id": "jump_pad", "name": "JumpPad", "position": list(c.at(0, 0.05, z0 + 2)), "scale": [6, 0.1, 2],
           "components": [{"type": "MeshRenderer", "mesh": "box", "materials": ["pad_material"]}]},
          # The column reaches above the ledge: the lift ends once player one is out of it.
          {"id": "jump_pad_column", "name": "JumpPadColumn", "position": list(c.at(0, (h + 1.5) / 2, z0 + 2)),
           "components": [{"type": "BoxCollider", "isTrigger": True, "size": [6, h + 1.5, 2]},
                          {"type": "JumpPad", "characterObject": ref("player_one")}]},
          box("ledge", "Ledge", c.at(0, h / 2, z0 + 6), (6, h, 6), "stone_material"))
    for sx in (-1, 1):
        c.add(box("ledge_rail_%s" % ("l" if sx < 0 else "r"), "Rail", c.at(sx * 3.25, h + 0.4, z0 + 6), (0.5, 0.8, 6),
                  "stone_material"))
    c.camera_zone("CameraHeightIncreaseZone", z0 + 0.5, limit=4)
    c.pickup(z0 + 5, h + 1)
    c.spot(z0 + 7, h)
    if raised:
        # The rest of the course runs up here until it steps down again.
        c.top += h
        c.z = z0 + 9
        return
    c.floor(z0 + 9, z0 + 12)
    c.camera_zone("CameraHeightDecreaseZone", z0 + 11, rate=0.02, limit=2)
    c.z = z0 + 12


def sec_drop(c, s):
    """The course steps down from a raised stretch: its edge, then the floor below."""
    z0 = c.z
    c.floor(z0, z0 + 2)
    c.top = s.get("to", 0.0)
    c.floor(z0 + 2, z0 + 6)
    c.camera_zone("CameraHeightDecreaseZone", z0 + 5, rate=0.02, limit=2)
    c.pickup(z0 + 4.5)
    c.z = z0 + 6


def sec_props(c, s):
    """A crate beside the course that breaks when walked past, a machine whose switch swaps its
    two behaviours, and a door that closes while player one stands on its pad and opens as the
    pad is left; a crystal behind the door."""
    z0 = c.z
    cx = c.side * 2.0
    c.floor(z0, z0 + 14)
    c.add(
        {"id": "crate", "name": "Crate", "position": list(c.at(cx, 0.5, z0 + 2)), "components": [
            {"type": "MeshRenderer", "mesh": "box", "materials": ["crate_material"]},
            {"type": "BoxCollider", "size": [1.0, 1, 1]},
            {"type": "Animation", "clips": ["BreakAnimation"], "playAutomatically": False},
            {"type": "AudioSource", "clip": "crate_break", "playOnAwake": False}]},
        {"id": "crate_trigger", "name": "CrateTrigger", "position": list(c.at(0, 1, z0 + 2)), "components": [
            {"type": "BoxCollider", "size": [6, 2, 2], "isTrigger": True},
            {"type": "BreakableProp5", "brokenObject": ref("crate"), "colliderObject": ref("crate")}]},
        {"id": "machine", "name": "Machine", "position": list(c.at(-cx * 1.2, 0.5, z0 + 4.5)), "components": [
            {"type": "MeshRenderer", "mesh": "box", "materials": ["stone_material"]},
            {"type": "ToggledBehaviourA", "enabled": False}, {"type": "ToggledBehaviourB"}]},
        {"id": "machine_switch", "name": "MachineSwitch", "position": list(c.at(0, 1, z0 + 4.5)), "components": [
            {"type": "BoxCollider", "size": [6, 2, 1], "isTrigger": True},
            {"type": "SwitchTrigger1", "firstBehaviour": ref("machine", "ToggledBehaviourA"),
             "secondBehaviour": ref("machine", "ToggledBehaviourB")}]},
        {"id": "door_pad", "name": "DoorPad", "position": list(c.at(0, 1, z0 + 7)), "components": [
            {"type": "BoxCollider", "size": [6, 2, 1.5], "isTrigger": True},
            {"type": "DoorTrigger", "holder": ref("door_machine"), "animatedObject": ref("door"), "door": ref("door")}]},
        {"id": "door", "name": "Door", "position": list(c.at(0, 0, z0 + 10.5)), "components": [
            {"type": "BoxCollider", "size": [6, 3, 0.3], "enabled": False, "center": [0, 1.5, 0]},
            {"type": "Animation", "clips": ["SwitchOffAnimation"], "playAutomatically": False}]},
        {"id": "door_panel", "name": "Panel", "parent": "door", "position": [0, 1.5, 0], "scale": [6, 3, 0.3],
         "components": [{"type": "MeshRenderer", "mesh": "box", "materials": ["gate_closed_material"]}]},
        {"id": "door_machine", "name": "DoorMachine", "position": list(c.at(cx * 1.4, 0.5, z0 + 10.5)), "components": [
            {"type": "MeshRenderer", "mesh": "box", "materials": ["stone_material"]},
            {"type": "ToggledBehaviourA"}, {"type": "ToggledBehaviourB"}]},
    )
    c.pickup(z0 + 3.5)
    c.pickup(z0 + 6)
    c.spot(z0 + 12.5)
    c.z = z0 + 14


def sec_hit(c, s):
    """Spikes across the course: they hit player one (a drift back, then the last checkpoint) and
    crumble, so the way on is clear when it comes back."""
    z0 = c.z
    c.floor(z0, z0 + 9)
    c.add({"id": "hit_spikes", "name": "HitSpikes", "tag": "HitZone", "position": list(c.at(0, 0.3, z0 + 6)),
           "scale": [6, 0.6, 0.4], "components": [
               {"type": "BoxCollider", "isTrigger": True, "size": [1, 1, 1]},
               {"type": "MeshRenderer", "mesh": "box", "materials": ["hazard_material"]},
               {"type": "HazardTrigger", "revealedObject": ref("hit_spikes_rubble"),
                "particlesObject": ref("hit_spikes_dust"), "soundObject": ref("hit_spikes_sound")}]},
          {"id": "hit_spikes_rubble", "name": "HitSpikesRubble", "position": list(c.at(0, 0.05, z0 + 6)),
           "scale": [6, 0.1, 0.6],
           "components": [{"type": "MeshRenderer", "enabled": False, "mesh": "box", "materials": ["stone_material"]}]},
          {"id": "hit_spikes_dust", "name": "HitSpikesDust", "position": list(c.at(0, 0.3, z0 + 6)), "components": [
              {"type": "ParticleSystem", "playOnAwake": False, "loop": False, "duration": 0.3, "startLifetime": 0.5,
               "emissionRate": 40, "startColor": [0.6, 0.5, 0.4, 1]}]},
          sound("hit_spikes_sound", "HitSpikesSound", "hazard_hit"))
    c.pickup(z0 + 2.5)
    c.pickup(z0 + 8)
    c.z = z0 + 9


def sec_shooters(c, s):
    """Two turrets beside the course, aimed across it; Fire1/Fire2 and Fire3 shoot them."""
    z0 = c.z
    sx = c.side
    c.floor(z0, z0 + 8)
    c.add({"id": "shooter", "name": "ProjectileShooter", "position": list(c.at(-sx * 4.5, 1.2, z0 + 2.5)),
           "rotation": [0, 90 * sx, 0], "components": [
               {"type": "MeshRenderer", "mesh": "box", "materials": ["stone_material"]},
               {"type": "Animation", "clips": ["Throw"], "playAutomatically": False},
               {"type": "ProjectileShooter", "prefabA": {"prefab": "projectile_small"},
                "prefabB": {"prefab": "projectile_small"}, "prefabC": {"prefab": "projectile_medium"},
                "prefabD": {"prefab": "projectile_large"}, "lifetime": 1.0, "animationObject": ref("shooter"),
                "rendererObject": ref("shooter"), "materialA": "stone_material", "materialB": "player_red",
                "materialC": "player_green", "materialD": "player_blue"}]},
          box("shooter_stand", "ShooterStand", c.at(-sx * 4.5, 0.3, z0 + 2.5), (1, 0.6, 1), "stone_material"),
          {"id": "simple_shooter", "name": "SimpleProjectileShooter", "position": list(c.at(sx * 4.5, 1.2, z0 + 5.5)),
           "rotation": [0, -90 * sx, 0], "components": [
               {"type": "MeshRenderer", "mesh": "box", "materials": ["player_material"]},
               {"type": "Animation", "clips": ["Shoot"], "playAutomatically": False},
               {"type": "SimpleProjectileShooter", "prefab": {"prefab": "projectile_small"}, "lifetime": 1.0,
                "animationObject": ref("simple_shooter")}]},
          box("simple_shooter_stand", "ShooterStand", c.at(sx * 4.5, 0.3, z0 + 5.5), (1, 0.6, 1), "stone_material"))
    c.pickup(z0 + 4)
    c.side_hazard(z0 + 6.5)
    c.z = z0 + 8


def sec_platform(c, s):
    """A gap that a moving platform crosses, always reaching both sides; whoever stands on it
    rides along."""
    z0 = c.z
    platform = c.uid("platform")
    deck = platform + "_deck"
    c.add({"id": platform, "name": "MovingPlatform", "position": [0, c.top - 0.5, z0 + 2.25], "components": [
        {"type": "Animator", "layers": [{"name": "Base Layer", "states": ["platform_shuttle"],
                                         "default": "platform_shuttle"}]}]})
    # The deck keeps a unit scale: riders become its children.
    c.add({"id": deck, "name": "Deck", "parent": platform, "components": [{"type": "BoxCollider", "size": [4, 1, 5.5]}]})
    c.add(visual(deck + "_look", "DeckLook", (0, 0, 0), (4, 1, 5.5), "box", "platform_material", parent=deck))
    c.add({"id": platform + "_rider", "name": "PlatformRider", "parent": deck, "position": [0, 1.2, 0],
           "components": [{"type": "BoxCollider", "size": [4, 1.4, 5.5], "isTrigger": True},
                          {"type": "PlatformParent"}]})
    c.pickup(z0 + 2.25)
    c.x = 0.0
    c.z = z0 + 4.5


def sec_lock_gap(c, s):
    """A gap that the lock bridges once the total reaches the level's threshold and all but two
    of the collectibles before it."""
    z0 = c.z
    c.add({"id": "lock_bridge", "name": "LockBridge", "position": [0, c.top - 0.5, z0 + 2], "scale": [4, 1, 4],
           "components": [
               {"type": "BoxCollider", "enabled": False},
               {"type": "MeshRenderer", "mesh": "box", "materials": ["gate_closed_material"]}]})
    c.add({"id": "bridge_lock", "name": "BridgeLock", "components": [
        {"type": "CollectibleLock", "threshold": c.threshold + c.pickups - 2, "target": ref("lock_bridge"),
         "material": "gate_open_material"}]})
    c.x = 0.0
    c.z = z0 + 4


def sec_goal(c, s):
    """The last checkpoint, the third crystal in a bay off the course's side, the goal with its
    three indicators (hidden until their crystals break) and the level gate that needs the same
    three and takes the player home. Walking straight on passes the bay's mouth: the crystal
    breaks only for a player who turns into the bay and back."""
    z0 = c.z
    b = c.side  # the bay opens away from the indicators
    bay0, bay1 = z0 + GOAL_BAY[0], z0 + GOAL_BAY[1]
    g = z0 + GOAL_BAY[1] - 1.5  # the goal's part, laid from here
    end = g + 17
    c.floor(z0, end, rails=False)
    rail = lambda id_, x, za, zb: c.add(box(id_, "Rail", c.at(x, 0.4, (za + zb) / 2), (0.5, 0.8, zb - za),
                                            "stone_material"))
    rail("goal_rail_far", -b * 3.25, z0, end)
    rail("goal_rail_near", b * 3.25, z0, bay0)
    rail("goal_rail_near_2", b * 3.25, bay1, end)
    # The bay: a floor beside the course's, walled on its three other sides.
    c.add(box("bay_floor", "BayFloor", c.at(b * (3 + GOAL_BAY_WIDTH / 2), -0.5, (bay0 + bay1) / 2),
              (GOAL_BAY_WIDTH, 1, bay1 - bay0), c.floor_material))
    rail("bay_rail_back", b * (3.25 + GOAL_BAY_WIDTH), bay0 - 0.25, bay1 + 0.25)
    for id_, z in (("bay_rail_start", bay0 - 0.25), ("bay_rail_end", bay1 + 0.25)):
        c.add(box(id_, "Rail", c.at(b * (3.25 + GOAL_BAY_WIDTH / 2), 0.4, z), (GOAL_BAY_WIDTH + 0.5, 0.8, 0.5),
                  "stone_material"))
    c.checkpoint(z0 + 2)
    c.pickup(z0 + 3)
    # The crystal's trigger fills the bay's back half: it is out of reach of the course.
    c.spot((bay0 + bay1) / 2, x=b * (3 + GOAL_BAY_WIDTH * 0.75), size=(GOAL_BAY_WIDTH / 2, 2, bay1 - bay0))
    c.add(box("end_wall", "EndWall", c.at(0, 1.5, g + 17.5), (8, 3, 1), "stone_material"))
    c.add({"id": "goal_trigger", "name": "LevelGoal", "position": list(c.at(0, 1.5, g + 6)), "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [6, 3, 1]},
        {"type": c.goal, "marker1": ref("goal_indicator_1"), "marker2": ref("goal_indicator_2"),
         "marker3": ref("goal_indicator_3")}]})
    for i in range(1, 4):
        c.add(visual("goal_indicator_%d" % i, "GoalIndicator%d" % i, c.at(-c.side * 2.2, 1.2, g + 4 + i),
                     (0.4, 0.4, 0.4), "sphere", "marker_material"))
        c.objs[-1]["components"][0]["enabled"] = False
    c.pickup(g + 8)
    c.pickup(g + 9.5)
    c.add({"id": "level_gate", "name": "LevelGate", "position": list(c.at(0, 1.5, g + 11)), "components": [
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
    c.add({"id": "gate_light", "name": "GateLight", "position": list(c.at(0, 3.2, g + 12)), "scale": [5, 0.3, 0.3],
           "components": [{"type": "MeshRenderer", "enabled": False, "mesh": "box",
                           "materials": ["gate_light_material"]},
                          {"type": "AlphaRampUp", "enabled": False, "targetObject": ref("gate_light")}]})
    for i, x in enumerate((-2.5, 0, 2.5), start=1):
        c.add({"id": "gate_pillar_%d" % i, "name": "GatePillar%d" % i, "position": list(c.at(x, 1, g + 13.5)),
               "scale": [0.6, 2, 0.6], "components": [
                   {"type": "MeshRenderer", "enabled": False, "mesh": "cylinder",
                    "materials": ["gate_open_material"]}]})
    c.z = g + 17


SECTIONS = {
    "start": sec_start, "pickups": sec_pickups, "slow": sec_slow, "ice": sec_ice, "checkpoint": sec_checkpoint,
    "gate_gap": sec_gate_gap, "pad": sec_pad, "drop": sec_drop, "props": sec_props, "hit": sec_hit,
    "shooters": sec_shooters, "jump": sec_jump, "platform": sec_platform, "lock_gap": sec_lock_gap, "goal": sec_goal,
}

# Each course between its start and its goal: sections in order, each a name or (name, options);
# "x" shifts a section sideways. The crystals are found on the ledge, behind the door and
# in the goal's bay, so those three sections come in every course; the spikes come after a
# checkpoint, the gate's and the lock's gaps after the collectibles that open them. The open gap
# comes before the pad (whose heavier fall would shorten the jump) and after a checkpoint, with
# no spikes between the two that would send player one back over it.
COURSES = {
    6: ["slow", "checkpoint", "gate_gap", "jump", "pad", ("props", {"x": 0.5}), "checkpoint", "hit", "ice",
        ("shooters", {"x": -0.5}), "platform", "lock_gap"],
    7: [("ice", {"depth": 7}), "checkpoint", "jump", "gate_gap", ("props", {"x": -1}), ("slow", {"depth": 6}),
        "checkpoint", "hit", ("pad", {"height": 2.5}), "platform", ("shooters", {"x": 1}), ("pickups", {"n": 2}),
        "lock_gap"],
    8: [("slow", {"depth": 3}), "gate_gap", "checkpoint", "jump", ("shooters", {"x": 1}),
        ("pad", {"height": 2.0, "raised": True}), ("checkpoint", {"x": 0.5}), "hit", "platform",
        ("ice", {"x": -0.5}), ("drop", {}), ("props", {"x": 1}), "lock_gap"],
    9: [("pickups", {"n": 2}), "checkpoint", "jump", ("pad", {"height": 3.5}), "gate_gap", ("ice", {"depth": 4}), "checkpoint",
        ("hit", {"x": 1}), "props", "platform", ("shooters", {"x": -1}), "platform", ("slow", {"x": -1}),
        "lock_gap"],
    12: [("shooters", {"x": -1}), "slow", "checkpoint", "gate_gap", "hit", "jump", ("ice", {"depth": 6}),
         ("pad", {"height": 2.5}), ("props", {"x": -0.5}), "checkpoint", "platform", ("pickups", {"n": 3}), "lock_gap"],
    13: [("ice", {"x": 1}), "slow", "gate_gap", "checkpoint", ("hit", {"x": -1}), "jump", "props", "platform",
         ("pad", {"height": 3.0, "raised": True}), ("shooters", {"x": 0.5}), "checkpoint", "platform", "drop",
         "lock_gap"],
    14: [("slow", {"depth": 5}), "checkpoint", "jump", "gate_gap", ("pad", {"height": 2.0}), ("ice", {"x": -1}),
         "checkpoint", "hit", ("shooters", {"x": 1}), "props", "platform", "lock_gap", ("pickups", {"n": 2})],
}


def level(index, name, goal_type, floor, threshold):
    v = [5, 6, 7, 8, 9, 12, 13, 14].index(index)
    side = 1.0 if v % 2 else -1.0
    objs = common_objects(name, (0, 0, 0), (side * 5.5, 1.0, -3))
    objs.append({"id": "level_music", "name": "LevelMusic", "components": [
        {"type": "AudioSource", "clip": "level_music", "loop": True, "playOnAwake": True, "volume": 1}]})
    objs.append(sound("spot_sound", "SpotSound", "choice_chime"))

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
            {"type": "MeshRenderer", "mesh": "none"},
            {"type": "TextMesh", "text": "0", "font": "ui_font", "characterSize": 0.2},
            {"type": "CollectibleTotalText", "textObject": ref("total_sign")}]},
    ]

    c = Course(floor, side, threshold, goal_type)
    for s in ["start"] + COURSES[index] + ["goal"]:
        kind, options = (s, {}) if isinstance(s, str) else s
        c.x = options.get("x", 0.0)
        SECTIONS[kind](c, options)
    objs += c.objs
    # The one catch for player one, into a gap or off a side; player two, which it lets through,
    # is put back by the deep volume wherever it falls.
    objs.append(fall_catch("fall_below", (0, FALL_CATCH_Y, c.z / 2), (80, 4, c.z + 60)))
    objs.append(deep_fall((0, DEEP_FALL_Y, c.z / 2), (200, 4, c.z + 200)))
    return {"name": name, "objects": objs}


# ---------------------------------------------------------------------------------------------
# The hub

def hub():
    # Player two waits on a ledge beside the avenue's start until it joins.
    objs = common_objects("hub", (0, 0, 0), (5.5, 1.0, -2))
    objs.append(box("waiting_ledge", "PlayerTwoLedge", (5.5, 0.5, -2), (2.5, 1, 2.5), "stone_material"))
    objs.append({"id": "hub_music", "name": "HubMusic", "components": [
        {"type": "AudioSource", "clip": "level_music", "loop": True, "playOnAwake": True}]})
    objs.append({"id": "total_sign", "name": "TotalSign", "position": [-2, 2.5, 3], "components": [
        {"type": "MeshRenderer", "mesh": "none"},
        {"type": "TextMesh", "text": "0", "font": "ui_font", "characterSize": 0.25},
        {"type": "CollectibleTotalText", "textObject": ref("total_sign")}]})
    # The avenue along +z, a wall at its end; each level's island off its side.
    # The avenue's start wall stands behind the camera's start (7 m behind player one), so the
    # first view is open.
    objs.append(box("avenue", "Avenue", (0, -0.5, 26.5), (6, 1, 71), "paving_material"))
    objs.append(box("avenue_end", "AvenueEnd", (0, 1.5, 62.5), (8, 3, 1), "stone_material"))
    objs.append(box("avenue_start", "AvenueStart", (0, 1.5, -9.5), (8, 3, 1), "stone_material"))

    branches = [(3, LEVEL3_HUB[1], LEVEL3_HUB[2], None, 0)] + [
        (idx, sidex, z, kind, thr) for idx, _, _, _, thr, sidex, z, kind in LEVELS]
    sign_texts = []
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
        # A 3D text is drawn through its renderer. Each sign reads away from the avenue.
        objs.append({"id": "sign_" + tag, "name": "Sign%s" % tag, "position": [sx * 4, 2.2, z - 2.5],
                     "components": [{"type": "MeshRenderer", "mesh": "none"},
                                    {"type": "TextMesh", "text": "%d" % idx if kind is None else
                                     "%d  (%d)" % (idx, thr), "font": "ui_font", "characterSize": 0.12,
                                     "anchor": 3 if sx > 0 else 5, "alignment": 0 if sx > 0 else 2}]})
        # The level's name, over the collectibles its bridge asks for.
        entry = {"textMesh": ref("sign_" + tag, "TextMesh"), "table": 2, "row": LEVEL_NAME_ROWS.index(idx)}
        if kind is not None:
            entry.update({"extra": "\n(%d)" % thr, "noSeparator": True})
        sign_texts.append(entry)
    objs.append({"id": "sign_texts", "name": "SignTexts", "components": [
        {"type": "LocalizedTextGroup", "entries": sign_texts}]})
    objs.append(fall_catch("fall_below", (0, -10, 29), (80, 4, 100)))
    objs.append(deep_fall((0, DEEP_FALL_Y, 29), (200, 4, 200)))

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
