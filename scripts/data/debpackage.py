"""A Debian package a data step reads without installing it: installed, its
files would change what the program shows (a dictd database becomes one of
the desktop's dictionaries). apt-get downloads the pinned version, whose
sha256 is checked before use, and the files the step reads are unpacked
under the data cache, in a folder named after the package, with the
package's copyright file beside them."""

import collections
import glob
import hashlib
import io
import os
import shutil
import subprocess
import tarfile
import tempfile

Package = collections.namedtuple("Package", "name version sha256")


class Unavailable(Exception):
    pass


def _files(package, paths):
    """The files to unpack: `paths` and the copyright file, as the
    package's data archive names them."""
    return ["./" + p.lstrip("/") for p in paths] + ["./usr/share/doc/%s/copyright" % package.name]


def unpacked(cache, package, paths):
    """The folder under `cache` that holds the files `paths` (absolute, as
    installed: "/usr/share/dictd/gcide.index") of `package` under their own
    names, and its "copyright"; downloaded and unpacked once per version.
    Raises Unavailable, saying why, when it cannot be had."""
    folder = os.path.join(cache, package.name)
    names = [os.path.basename(p) for p in _files(package, paths)]
    try:
        with open(os.path.join(folder, "version"), encoding="utf-8") as f:
            if f.read().strip() == package.version and all(os.path.exists(os.path.join(folder, n)) for n in names):
                return folder
    except OSError:
        pass
    with tempfile.TemporaryDirectory(dir=cache, prefix="." + package.name + ".") as tmp:
        try:
            got = subprocess.run(["apt-get", "download", "%s=%s" % (package.name, package.version)], cwd=tmp,
                                 capture_output=True, text=True, timeout=900)
        except (OSError, subprocess.TimeoutExpired) as e:
            raise Unavailable("apt-get download %s: %s" % (package.name, e))
        debs = glob.glob(os.path.join(tmp, "*.deb"))
        if got.returncode != 0 or len(debs) != 1:
            raise Unavailable("apt-get download %s=%s failed (apt-get update first?): %s"
                              % (package.name, package.version, got.stderr.strip()[-400:]))
        with open(debs[0], "rb") as f:
            digest = hashlib.sha256(f.read()).hexdigest()
        if digest != package.sha256:
            raise Unavailable("%s %s: its sha256 is %s, not the pinned %s: refusing to use it"
                              % (package.name, package.version, digest, package.sha256))
        tar = subprocess.run(["dpkg-deb", "--fsys-tarfile", debs[0]], capture_output=True)
        if tar.returncode != 0:
            raise Unavailable("dpkg-deb cannot read %s: %s" % (debs[0], tar.stderr.decode("utf-8", "replace")))
        staging = os.path.join(tmp, "files")
        os.mkdir(staging)
        with tarfile.open(fileobj=io.BytesIO(tar.stdout)) as archive:
            for member in _files(package, paths):
                try:
                    source = archive.extractfile(member)
                except KeyError:
                    source = None
                if source is None:
                    raise Unavailable("%s %s holds no %s" % (package.name, package.version, member[1:]))
                with open(os.path.join(staging, os.path.basename(member)), "wb") as out:
                    shutil.copyfileobj(source, out)
        with open(os.path.join(staging, "version"), "w", encoding="utf-8") as f:
            f.write(package.version + "\n")
        os.chmod(staging, 0o755)
        if os.path.exists(folder):
            shutil.rmtree(folder)
        os.replace(staging, folder)
    return folder
