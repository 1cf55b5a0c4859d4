#!/usr/bin/python3
"""Writes the model, template and icon of every piece of equipment, and the archer's arms."""

from equipment import archer, arms, arrows, bows, gloves, icons, sights
from mesh import GLOSSY, join, tube, write_glb
from outputs import output

MODELS = "models/equip"
TEMPLATES = "prefeb/Veradintide/game/equip"
MATERIALS = "prefeb/Veradintide/game/character/Materials"
ICONS = "ArcherySprite/Veradintide/EquipShop"

TRIANGLE_BUDGETS = {"bow": 1200, "arrow": 300, "sight": 500, "arms": 1200, "archer": 500, "glove": 1200}


def write_model(name, meshes):
    triangles, budget = sum(map(len, meshes.values())), TRIANGLE_BUDGETS[name.split("_")[0]]
    if triangles > budget:
        raise SystemExit(f"{name} has {triangles} triangles; its budget is {budget}")
    write_glb(output(f"{MODELS}/{name}.glb"), meshes)


def write_element(path, element, **attributes):
    fields = " ".join(f'{name}="{value}"' for name, value in attributes.items())
    output(f"{path}.xml").write_text(f"<{element} {fields}/>\n")


def write_icon(item, picture):
    picture.save(output(f"{ICONS}/item_{item:02}.png"), optimize=True)


def write_item(kind, item, mesh, icon, **parameters):
    """The model, the icon, and a template that fills in the kind's shared one."""
    name = f"{kind}_{item:02}"
    write_model(name, {kind: mesh})
    write_element(f"{TEMPLATES}/{name}", "include", src=f"{TEMPLATES}/{kind.title()}", name=name,
                  model=f"{MODELS}/{name}", **parameters)
    write_icon(item, icon)


def write_bow(item, bow):
    mesh, (_, height, depth) = bows.build(bow), bow.tip
    string = tube([(0, -height, depth), (0, height, depth)], 0.003, 4).paint(bow.string)
    write_item("bow", item, mesh, icons.bow(mesh + string), tip=f"{height:.3f}", cant=bows.CANT,
               string=bow.string)


def write_arrow(item, arrow):
    mesh = arrows.build(arrow)
    # A rush leaves dozens in the face, so each is one draw call.
    write_item("arrow", item, mesh.material(GLOSSY), icons.arrow(mesh), trail=arrow.trail)


def write_sight(item, sight):
    icon = icons.sight(sights.build(sight, weight=2.6) + sights.backdrop(sight))
    write_item("sight", item, sights.build(sight), icon)


def write_glove(item, glove, showcase):
    name, texture = f"glove_{item:02}", gloves.atlas(glove)
    texture.save(output(f"{MODELS}/{name}.png"), optimize=True)
    parts = dict(zip("abc" if glove.guard else "ab", showcase.values()))
    for letter in parts:
        write_element(f"{MATERIALS}/{name}_{letter}", "material", texture=f"{MODELS}/{name}", gloss=glove.gloss)
    write_icon(item, icons.glove(join(parts.values()), texture, glove.gloss))


def main():
    showcase = arms.showcase_glove()
    write_model("arms", {**arms.bow_arm(), **arms.drawing_arm()})
    write_model("archer", {"archer": archer.build()})
    write_model("glove", showcase)
    for item, glove in gloves.GLOVES.items():
        write_glove(item, glove, showcase)
    for designs, write in (bows.BOWS, write_bow), (arrows.ARROWS, write_arrow), (sights.SIGHTS, write_sight):
        for item, design in designs.items():
            write(item, design)


if __name__ == "__main__":
    main()
