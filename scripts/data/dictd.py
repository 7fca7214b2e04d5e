"""The records of a dictd database (NAME.index beside NAME.dict.dz, or an
uncompressed NAME.dict), as the data steps read Debian's dictionaries."""

import gzip
import os

B64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"


def b64(text):
    """An index's offset or length: dictd's base-64 number."""
    n = 0
    for ch in text:
        n = n * 64 + B64.index(ch)
    return n


def articles(folder, name, keys=None):
    """(index key, article text) of every record of the database `name` in
    `folder`, in index order; only those whose key, lower-cased, is in
    `keys` where it is given."""
    index = os.path.join(folder, name + ".index")
    packed = os.path.join(folder, name + ".dict.dz")
    if os.path.exists(packed):
        data = gzip.open(packed).read()
    else:
        with open(os.path.join(folder, name + ".dict"), "rb") as f:
            data = f.read()
    with open(index, encoding="utf-8") as f:
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if len(parts) < 3 or parts[0].startswith("00database") or parts[0].startswith("00-database"):
                continue
            if keys is not None and parts[0].lower() not in keys:
                continue
            start, length = b64(parts[1]), b64(parts[2])
            yield parts[0], data[start:start + length].decode("utf-8", "replace")
