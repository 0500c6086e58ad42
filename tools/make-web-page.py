#!/usr/bin/python3
"""Makes the one-file web page: the template with each script put inline, and a Content-Security-Policy
that lets exactly those scripts run (by their hashes) and no request leave the page.

Usage: make-web-page.py TEMPLATE OUTPUT ENGINE WORKER PAGE

The engine runs on the page (for the C interface) and, with the worker's script after it, in a worker
the page makes from the two texts: the worker's script stands in the page as a data block, not run there.
"""
import base64
import hashlib
import sys


def main():
    template, output = sys.argv[1], sys.argv[2]
    engine, worker, page_scripts = sys.argv[3], sys.argv[4], sys.argv[5:]
    scripts = [(engine, ' id="dxfsheet-engine"'), (worker, ' type="text/plain" id="dxfsheet-worker"')]
    scripts += [(path, "") for path in page_scripts]
    with open(template, encoding="utf-8") as f:
        page = f.read()
    blocks, hashes = [], []
    for path, attributes in scripts:
        with open(path, encoding="utf-8") as f:
            code = f.read()
        # A script may not end the element it stands in.
        code = code.replace("</script", "<\\/script")
        digest = base64.b64encode(hashlib.sha256(code.encode("utf-8")).digest()).decode("ascii")
        if not attributes.startswith(' type='):
            hashes.append("'sha256-%s'" % digest)
        blocks.append("<script%s>%s</script>" % (attributes, code))
    policy = "; ".join([
        "default-src 'none'",
        # the engine compiles its WebAssembly; nothing else is evaluated
        "script-src %s 'wasm-unsafe-eval'" % " ".join(hashes),
        "style-src 'unsafe-inline'",
        # the preview is the engine's own SVG, shown from a blob: address
        "img-src blob: data:",
        # the engine reads its own WebAssembly from the data: address it is embedded in; nothing else
        "connect-src data:",
        # the engine's worker, made from the page's own scripts
        "worker-src blob:",
        "form-action 'none'",
        "base-uri 'none'",
    ])
    page = page.replace("@CSP@", policy).replace("@SCRIPTS@", "\n".join(blocks))
    with open(output, "w", encoding="utf-8") as f:
        f.write(page)


if __name__ == "__main__":
    main()
