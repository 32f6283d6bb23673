#!/usr/bin/env python3
"""Signs an Umbrix release for the web update, with Debian's OpenSSL (the openssl command).

    release-sign.py keygen KEY.pem               a new release key (ECDSA P-256), private
    release-sign.py public-key KEY.pem           its public half as 128 hex digits (X then Y),
                                                 for the build's UMBRIX_RELEASE_PUBLIC_KEY
    release-sign.py sign KEY.pem VERSION FILE    the version file's integrity lines for the
                                                 installer FILE of release VERSION (a.b.c.d):
                                                 sha256=<64 hex> and signature=<128 hex>

The signature is made over the text "Umbrix release <VERSION>\\nsha256 <hex>\\n", so it vouches
for one installer of one release. Keep the private key off the build machines: sign on the
machine that holds it and append the two lines to the version file after its five lines.
"""
import hashlib
import re
import subprocess
import sys
import tempfile
from pathlib import Path


def openssl(*arguments, data=None):
    return subprocess.run(["openssl", *arguments], input=data, capture_output=True, check=True).stdout


def der_length(der, at):
    first = der[at]
    if first < 0x80:
        return first, at + 1
    count = first & 0x7F
    return int.from_bytes(der[at + 1:at + 1 + count], "big"), at + 1 + count


def der_integer(der, at):
    if der[at] != 0x02:
        raise ValueError("not a DER integer")
    length, start = der_length(der, at + 1)
    value = int.from_bytes(der[start:start + length], "big")
    return value, start + length


def raw_signature(der):
    """The DER ECDSA-Sig-Value as r then s, 32 big-endian bytes each."""
    if der[0] != 0x30:
        raise ValueError("not a DER sequence")
    _, at = der_length(der, 1)
    r, at = der_integer(der, at)
    s, _ = der_integer(der, at)
    return r.to_bytes(32, "big") + s.to_bytes(32, "big")


def public_key(key_file):
    spki = openssl("ec", "-in", str(key_file), "-pubout", "-outform", "DER")
    point = spki[-65:]
    if point[0] != 0x04:
        raise ValueError("the key is not an uncompressed P-256 point")
    return point[1:]


def sign_message(key_file, message):
    with tempfile.TemporaryDirectory() as folder:
        text = Path(folder) / "message"
        text.write_bytes(message)
        der = openssl("dgst", "-sha256", "-sign", str(key_file), str(text))
    return raw_signature(der)


def release_message(version, sha256_hex):
    return f"Umbrix release {version}\nsha256 {sha256_hex}\n".encode()


def integrity_lines_of_bytes(key_file, version, installer_bytes):
    if not re.fullmatch(r"\d+\.\d+\.\d+\.\d+", version):
        raise ValueError(f"a release version has four numbers: {version}")
    digest = hashlib.sha256(installer_bytes).hexdigest()
    signature = sign_message(key_file, release_message(version, digest))
    return f"sha256={digest}\nsignature={signature.hex()}\n"


def integrity_lines(key_file, version, installer):
    return integrity_lines_of_bytes(key_file, version, Path(installer).read_bytes())


def main(arguments):
    if len(arguments) == 2 and arguments[0] == "keygen":
        openssl("ecparam", "-name", "prime256v1", "-genkey", "-noout", "-out", arguments[1])
    elif len(arguments) == 2 and arguments[0] == "public-key":
        print(public_key(arguments[1]).hex())
    elif len(arguments) == 4 and arguments[0] == "sign":
        sys.stdout.write(integrity_lines(arguments[1], arguments[2], arguments[3]))
    else:
        sys.stderr.write(__doc__)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
