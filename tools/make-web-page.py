#!/usr/bin/python3
"""Makes the one-file web page: the template with each script put inline, and a Content-Security-Policy
that lets exactly those scripts run (by their hashes) and no request leave the page.

Usage: make-web-page.py TEMPLATE OUTPUT SCRIPT...
"""
import base64
import hashlib
import sys


def main():
    template, output, scripts = sys.argv[1], sys.argv[2], sys.argv[3:]
    with open(template, encoding="utf-8") as f:
        page = f.read()
    blocks, hashes = [], []
    for path in scripts:
        with open(path, encoding="utf-8") as f:
            code = f.read()
        # A script may not end the element it stands in.
        code = code.replace("</script", "<\\/script")
        digest = base64.b64encode(hashlib.sha256(code.encode("utf-8")).digest()).decode("ascii")
        hashes.append("'sha256-%s'" % digest)
        blocks.append("<script>%s</script>" % code)
    policy = "; ".join([
        "default-src 'none'",
        # the engine compiles its WebAssembly; nothing else is evaluated
        "script-src %s 'wasm-unsafe-eval'" % " ".join(hashes),
        "style-src 'unsafe-inline'",
        # the preview is the engine's own SVG, shown from a blob: address
        "img-src blob: data:",
        # the engine reads its own WebAssembly from the data: address it is embedded in; nothing else
        "connect-src data:",
        "form-action 'none'",
        "base-uri 'none'",
    ])
    page = page.replace("@CSP@", policy).replace("@SCRIPTS@", "\n".join(blocks))
    with open(output, "w", encoding="utf-8") as f:
        f.write(page)


if __name__ == "__main__":
    main()
