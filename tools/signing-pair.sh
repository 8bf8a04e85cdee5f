#!/bin/sh
# Makes the development signing pair of the pre-fill path: an RSA-3072 private key (PKCS #1 PEM,
# no pass phrase) and a self-signed certificate of its public key. For development only: an
# installation brings its own pair, and none is ever committed.
#
#   signing-pair.sh OPENSSL KEY CERTIFICATE
#
# The key is made readable and writable by its owner alone here, whatever the umask and whatever
# the tool would do by itself: the program refuses a key file anybody else may read. It is written
# under a temporary name and renamed into place, so that no half-made key is ever left under its
# own name.
set -eu
openssl=$1
key=$2
certificate=$3

umask 077
partial="$key.partial"
rm -f "$partial"
"$openssl" genrsa -traditional -out "$partial" 3072 2>/dev/null
chmod 600 "$partial"
mv -f "$partial" "$key"
"$openssl" req -x509 -new -sha256 -key "$key" -days 3650 \
  -subj "/CN=Tarvalon development signer" -out "$certificate"
chmod 644 "$certificate"
