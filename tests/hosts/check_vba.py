#!/usr/bin/python3
"""Checks the VBA module of docs/hosts.md against dxfdrawing_c.h: on 64-bit Office every function of the
header is declared once, PtrSafe, from dxfdrawing.dll, with its arguments and result in the VBA types of
their C types; the 32-bit procedures take the same arguments as those declarations and call the function
of their own name with the result type of its declaration; flags are passed as 1 or 0, never True.
Usage: check_vba.py HOSTS.md HEADER"""
import re
import sys

# C type -> the VBA parameters it may be declared as; the result types.
PARAMETER = {
    "dxf_drawing*": {"ByVal LongPtr"},
    "const char*": {"ByVal LongPtr"},
    "const char* const*": {"ByVal LongPtr"},
    "char*": {"ByVal LongPtr"},
    "const double*": {"ByVal LongPtr"},
    "double*": {"ByRef Double", "ByVal LongPtr"},
    "void*": {"ByVal LongPtr"},
    "dxf_message_handler": {"ByVal LongPtr"},
    "dxf_drawing_message_handler": {"ByVal LongPtr"},
    "size_t": {"ByVal LongPtr"},
    "int": {"ByVal Long"},
    "unsigned int": {"ByVal Long"},
    "double": {"ByVal Double"},
}
RESULT = {"void": None, "int": "Long", "double": "Double", "size_t": "LongPtr", "dxf_drawing*": "LongPtr"}
DISPATCH = {None: "vbEmpty", "Long": "vbLong", "Double": "vbDouble", "LongPtr": "vbLong"}  # LongPtr is Long on 32-bit
FLAGS = {"dxf_polyline": 3, "dxf_will_be_drawn": 1}  # the argument that is a flag, from 0


def header_functions(text):
    functions = {}
    for m in re.finditer(r"DXFDRAWING_API\s+(.+?)\s*DXF_CALL\s+(dxf_\w+)\(([^)]*)\);", text, re.S):
        result, name, params = m.group(1), m.group(2), m.group(3)
        types = []
        for p in params.split(","):
            p = " ".join(p.split())
            if p in ("void", ""):
                continue
            t = re.sub(r"\s*\b\w+$", "", p).replace(" *", "*")
            types.append(t)
        functions[name] = (result.replace(" *", "*"), types)
    return functions


def parameters(text):
    out = []
    for p in filter(None, (q.strip() for q in text.split(","))):
        m = re.fullmatch(r"(ByVal|ByRef) (\w+) As (\w+)", p)
        if not m:
            raise ValueError(f"parameter {p!r} is not ByVal/ByRef NAME As TYPE")
        out.append((m.group(1), m.group(2), m.group(3)))
    return out


def main(doc_path, header_path):
    doc = open(doc_path, encoding="utf-8").read()
    header = header_functions(open(header_path, encoding="utf-8").read())
    code = re.search(r"```vba\n(.*?)```", doc, re.S).group(1).replace(" _\n", " ")
    win64, rest = code.split("#If Win64 Then\n", 1)[1].split("#Else\n", 1)
    win32 = rest.split("#End If\n", 1)[0]
    faults = []
    declared = {}
    for line in win64.splitlines():
        if not line.strip() or line.lstrip().startswith("'"):
            continue
        m = re.fullmatch(r'Private Declare PtrSafe (Function|Sub) (dxf_\w+) Lib "dxfdrawing\.dll" \((.*)\)(?: As (\w+))?', line)
        if not m:
            faults.append(f"not a PtrSafe declaration from dxfdrawing.dll: {line}")
            continue
        kind, name, params, result = m.groups()
        if name in declared:
            faults.append(f"{name} is declared twice")
        declared[name] = (parameters(params), result)
        if name not in header:
            faults.append(f"{name} is not in the header")
            continue
        c_result, c_types = header[name]
        want = RESULT[c_result]
        if (kind == "Sub") != (want is None) or result != want:
            faults.append(f"{name}: returns {c_result}, declared as {kind} As {result}")
        vba = declared[name][0]
        if len(vba) != len(c_types):
            faults.append(f"{name}: {len(c_types)} arguments in the header, {len(vba)} declared")
            continue
        for (by, pname, t), c in zip(vba, c_types):
            if f"{by} {t}" not in PARAMETER[c]:
                faults.append(f"{name}: {pname} is {c} in the header, declared {by} As {t}")
    for name in sorted(set(header) - set(declared)):
        faults.append(f"{name} of the header is not declared")

    for m in re.finditer(r"Private (Function|Sub) (dxf_\w+)\((.*?)\)(?: As (\w+))?\n(.*?)\nEnd \1", win32, re.S):
        kind, name, params, result, body = m.groups()
        if name not in declared:
            faults.append(f"32-bit {name} has no declaration for 64-bit")
            continue
        want_params, want_result = declared[name]
        if parameters(params) != want_params or result != want_result:
            faults.append(f"32-bit {name} does not take and give what its declaration does")
        call = re.search(r'DxfCall[ (]"(\w+)", (\w+), (.*?)\)?$', body.strip())
        names = [p[1] for p in want_params]
        if not call or call.group(1) != name or call.group(2) != DISPATCH[want_result] \
                or [a.strip() for a in call.group(3).split(",")] != names:
            faults.append(f"32-bit {name} does not call {name} with its arguments and {DISPATCH[want_result]}")

    program = code.split("#End If\n", 1)[1]
    for name, index in FLAGS.items():
        for m in re.finditer(rf"^\s*{name} (.*?)(?:'.*)?$", program, re.M):
            args = [a.strip() for a in m.group(1).split(",")]
            if args[index] not in ("0", "1"):
                faults.append(f"{name} is given {args[index]!r} for its flag: pass 1 or 0")

    for f in faults:
        print(f"FAIL: {f}")
    print(f"{len(declared)} declarations, {len(header)} functions in the header")
    return 1 if faults or not declared else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
