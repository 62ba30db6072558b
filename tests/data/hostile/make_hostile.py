#!/usr/bin/env python3
"""Writes the hostile STEP corpus of the import tests beside this script.

Every file derives from one small sound part, a 20 x 10 x 5 mm box written
here entity by entity, damaged in one way a real file gets damaged: cut short,
a line lost, absurd numbers, references that loop or nest deeply, a huge
list, units that make no sense, NUL bytes. The sound box itself is written
too, with and without a length unit, as the tests' reference.

    python3 tests/data/hostile/make_hostile.py
"""
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))

SI_MILLIMETRE = "( LENGTH_UNIT() NAMED_UNIT(*) SI_UNIT(.MILLI.,.METRE.) )"
RADIAN = "( NAMED_UNIT(*) PLANE_ANGLE_UNIT() SI_UNIT($,.RADIAN.) )"
STERADIAN = "( NAMED_UNIT(*) SI_UNIT($,.STERADIAN.) SOLID_ANGLE_UNIT() )"


class Writer:
    """Numbers entities as they are added and renders the exchange file."""

    def __init__(self):
        self.lines = []

    def add(self, text):
        self.lines.append(text)
        return "#%d" % len(self.lines)

    def render(self):
        body = "".join("#%d = %s;\n" % (i + 1, line) for i, line in enumerate(self.lines))
        return ("ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('hostile corpus'),'2;1');\n"
                "FILE_NAME('box','2027-01-01T00:00:00',(''),(''),'','','');\n"
                "FILE_SCHEMA(('AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }'));\n"
                "ENDSEC;\nDATA;\n" + body + "ENDSEC;\nEND-ISO-10303-21;\n")


def number(value):
    text = repr(float(value)).upper()
    return text if "." in text or "E" in text else text + "."


def millimetre(w):
    return w.add(SI_MILLIMETRE)


def box(size=(20.0, 10.0, 5.0), length_unit=millimetre):
    """A box as a manifold solid B-rep; `length_unit(writer)` adds the
    entities of the context's length unit and answers its reference (None:
    the context has no length unit)."""
    w = Writer()
    dx, dy, dz = size
    corners = [(x, y, z) for z in (0, dz) for y in (0, dy) for x in (0, dx)]
    vertices = [w.add("VERTEX_POINT('',%s)" % w.add("CARTESIAN_POINT('',(%s))" % ",".join(number(c) for c in p)))
                for p in corners]
    edges = {}

    def edge(a, b):
        key = (min(a, b), max(a, b))
        if key not in edges:
            pa, pb = corners[key[0]], corners[key[1]]
            direction = [q - p for p, q in zip(pa, pb)]
            length = max(abs(c) for c in direction)
            origin = w.add("CARTESIAN_POINT('',(%s))" % ",".join(number(c) for c in pa))
            unit = w.add("DIRECTION('',(%s))" % ",".join(number(c / length) for c in direction))
            line = w.add("LINE('',%s,%s)" % (origin, w.add("VECTOR('',%s,1.)" % unit)))
            edges[key] = w.add("EDGE_CURVE('',%s,%s,%s,.T.)" % (vertices[key[0]], vertices[key[1]], line))
        return edges[key], ".T." if a < b else ".F."

    # Each face: its corner loop counter-clockwise seen from outside, its
    # outward normal and an in-plane axis.
    faces_spec = [
        ((0, 2, 3, 1), (0, 0, -1), (1, 0, 0)),
        ((4, 5, 7, 6), (0, 0, 1), (1, 0, 0)),
        ((0, 1, 5, 4), (0, -1, 0), (1, 0, 0)),
        ((2, 6, 7, 3), (0, 1, 0), (1, 0, 0)),
        ((0, 4, 6, 2), (-1, 0, 0), (0, 1, 0)),
        ((1, 3, 7, 5), (1, 0, 0), (0, 1, 0)),
    ]
    faces = []
    for loop, normal, axis in faces_spec:
        oriented = []
        for a, b in zip(loop, loop[1:] + loop[:1]):
            curve, sense = edge(a, b)
            oriented.append(w.add("ORIENTED_EDGE('',*,*,%s,%s)" % (curve, sense)))
        edge_loop = w.add("EDGE_LOOP('',(%s))" % ",".join(oriented))
        bound = w.add("FACE_OUTER_BOUND('',%s,.T.)" % edge_loop)
        origin = w.add("CARTESIAN_POINT('',(%s))" % ",".join(number(c) for c in corners[loop[0]]))
        placement = w.add("AXIS2_PLACEMENT_3D('',%s,%s,%s)" % (
            origin, w.add("DIRECTION('',(%s))" % ",".join(number(c) for c in normal)),
            w.add("DIRECTION('',(%s))" % ",".join(number(c) for c in axis))))
        plane = w.add("PLANE('',%s)" % placement)
        faces.append(w.add("ADVANCED_FACE('',(%s),%s,.T.)" % (bound, plane)))
    shell = w.add("CLOSED_SHELL('',(%s))" % ",".join(faces))
    solid = w.add("MANIFOLD_SOLID_BREP('',%s)" % shell)

    length = length_unit(w)
    units = ([length] if length else []) + [w.add(RADIAN), w.add(STERADIAN)]
    uncertainty = ""
    if length:
        uncertainty = "GLOBAL_UNCERTAINTY_ASSIGNED_CONTEXT((%s)) " % w.add(
            "UNCERTAINTY_MEASURE_WITH_UNIT(LENGTH_MEASURE(1.E-07),%s,'distance_accuracy_value','')" % length)
    context = w.add("( GEOMETRIC_REPRESENTATION_CONTEXT(3) %sGLOBAL_UNIT_ASSIGNED_CONTEXT((%s)) "
                    "REPRESENTATION_CONTEXT('','3D') )" % (uncertainty, ",".join(units)))
    world = w.add("AXIS2_PLACEMENT_3D('',%s,%s,%s)" % (
        w.add("CARTESIAN_POINT('',(0.,0.,0.))"), w.add("DIRECTION('',(0.,0.,1.))"),
        w.add("DIRECTION('',(1.,0.,0.))")))
    representation = w.add("ADVANCED_BREP_SHAPE_REPRESENTATION('',(%s,%s),%s)" % (world, solid, context))
    application = w.add("APPLICATION_CONTEXT('core data for automotive mechanical design processes')")
    w.add("APPLICATION_PROTOCOL_DEFINITION('international standard','automotive_design',2000,%s)" % application)
    product = w.add("PRODUCT('box','box','',(%s))" % w.add("PRODUCT_CONTEXT('',%s,'mechanical')" % application))
    formation = w.add("PRODUCT_DEFINITION_FORMATION('','',%s)" % product)
    definition = w.add("PRODUCT_DEFINITION('design','',%s,%s)" % (
        formation, w.add("PRODUCT_DEFINITION_CONTEXT('part definition',%s,'design')" % application)))
    shape = w.add("PRODUCT_DEFINITION_SHAPE('','',%s)" % definition)
    w.add("SHAPE_DEFINITION_REPRESENTATION(%s,%s)" % (shape, representation))
    return w.render()


def conversion_unit(factor):
    """A length unit of `factor` millimetres, written the way inches are
    (an inch is 25.4)."""

    def add(w):
        measure = w.add("LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(%s),%s)" % (factor, millimetre(w)))
        exponents = w.add("DIMENSIONAL_EXPONENTS(1.,0.,0.,0.,0.,0.,0.)")
        return w.add("( CONVERSION_BASED_UNIT('INCH',%s) LENGTH_UNIT() NAMED_UNIT(%s) )" % (measure, exponents))

    return add


def line_of(text, pattern):
    return next(line for line in text.splitlines(keepends=True) if re.search(pattern, line))


def without_line(text, pattern):
    return text.replace(line_of(text, pattern), "", 1)


def replace_first(text, old, new):
    assert old in text, old
    return text.replace(old, new, 1)


def main():
    sound = box()
    corpus = {
        "sound_box.stp": sound,
        "no_length_unit.stp": box(length_unit=lambda w: None),
        "truncated.stp": sound[: len(sound) // 2],
        "empty.stp": "",
        "not_step.stp": "This is a shopping list, not a part.\n" * 20,
        "vertex_line_deleted.stp": without_line(sound, r"= VERTEX_POINT"),
        "edge_loop_line_deleted.stp": without_line(sound, r"= EDGE_LOOP"),
        "placement_line_deleted.stp": without_line(sound, r"= AXIS2_PLACEMENT_3D"),
        "coordinate_1e308.stp": replace_first(sound, "(20.0,0.0,0.0)", "(1.E+308,0.0,0.0)"),
        "coordinate_1e400.stp": replace_first(sound, "(20.0,0.0,0.0)", "(1.E+400,0.0,0.0)"),
        "coordinate_nan.stp": replace_first(sound, "(20.0,0.0,0.0)", "(NAN,0.0,0.0)"),
        "every_coordinate_1e400.stp": re.sub(r"CARTESIAN_POINT\('',\([^)]*\)\)",
                                             "CARTESIAN_POINT('',(1.E+400,-1.E+400,1.E+400))", sound),
        "cyclic_reference.stp": re.sub(r"#(\d+) = ORIENTED_EDGE\('',\*,\*,#\d+,", r"#\1 = ORIENTED_EDGE('',*,*,#\1,",
                                       sound, count=1),
        "cyclic_pair.stp": cyclic_pair(sound),
        "deep_nesting.stp": replace_first(sound, "DIRECTION('',(0.0,0.0,1.0))",
                                          "DIRECTION('',%s0.,0.,1.%s)" % ("(" * 3000, ")" * 3000)),
        "long_list.stp": long_list(sound),
        "nul_bytes.stp": replace_first(sound, "EDGE_CURVE", "EDGE\0\0\0CURVE"),
        "invalid_si_prefix.stp": replace_first(sound, "SI_UNIT(.MILLI.,.METRE.)", "SI_UNIT(.MILLY.,.METRE.)"),
        "unknown_length_unit.stp": replace_first(sound, "SI_UNIT(.MILLI.,.METRE.)", "SI_UNIT(.MILLI.,.FURLONG.)"),
        "unit_factor_1e308.stp": box(length_unit=conversion_unit("1.E+308")),
        "unit_factor_zero.stp": box(length_unit=conversion_unit("0.")),
        "unit_factor_negative.stp": box(length_unit=conversion_unit("-25.4")),
        "unit_factor_nan.stp": box(length_unit=conversion_unit("NAN")),
        "inch_box.stp": box(length_unit=conversion_unit("25.4")),
        "open_shell.stp": open_shell(sound),
    }
    for name, text in corpus.items():
        with open(os.path.join(HERE, name), "w", newline="\n") as out:
            out.write(text)


def cyclic_pair(text):
    """Two oriented edges that name each other as their edge."""
    first, second = [m.group(1) for m in re.finditer(r"#(\d+) = ORIENTED_EDGE", text)][:2]
    text = re.sub(r"#%s = ORIENTED_EDGE\('',\*,\*,#\d+," % first, "#%s = ORIENTED_EDGE('',*,*,#%s," % (first, second),
                  text)
    return re.sub(r"#%s = ORIENTED_EDGE\('',\*,\*,#\d+," % second,
                  "#%s = ORIENTED_EDGE('',*,*,#%s," % (second, first), text)


def long_list(text):
    """A shell that lists its first face a thousand times over."""
    shell = line_of(text, r"= CLOSED_SHELL")
    first_face = re.search(r",\((#\d+)", shell).group(1)
    return text.replace(shell, shell.replace(",(", ",(" + (first_face + ",") * 1000, 1))


def open_shell(text):
    """A solid whose shell lacks its last face."""
    shell = line_of(text, r"= CLOSED_SHELL")
    return text.replace(shell, re.sub(r",#\d+\)\)", "))", shell))


if __name__ == "__main__":
    main()
