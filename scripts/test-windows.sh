#!/usr/bin/env bash
# Cross-builds for Windows, signed with a test certificate made here, checks
# both signatures, then runs the Windows tests under Wine: the unit and
# WebView2 glue tests (one Wine process per test program) and an install,
# start and uninstall of the installer. Prints how long each took.
set -euo pipefail
cd "$(dirname "$0")/.."

# A test authority and a code-signing certificate it issued, made afresh:
# the build signs as a school would with its own.
certificates=$(mktemp -d)
trap 'rm -rf "$certificates"' EXIT
make_test_certificate() {
  local c=$certificates
  openssl req -x509 -newkey rsa:2048 -nodes -keyout "$c/ca.key" -out "$c/ca.pem" -days 2 \
    -subj "/CN=Markhaven test authority" -addext "basicConstraints=critical,CA:TRUE" \
    -addext "keyUsage=critical,keyCertSign" 2>/dev/null
  openssl req -newkey rsa:2048 -nodes -keyout "$c/signer.key" -out "$c/signer.csr" \
    -subj "/CN=Markhaven test signer" 2>/dev/null
  printf '%s\n' 'basicConstraints=CA:FALSE' 'keyUsage=critical,digitalSignature' \
    'extendedKeyUsage=codeSigning' >"$c/signer.ext"
  openssl x509 -req -in "$c/signer.csr" -CA "$c/ca.pem" -CAkey "$c/ca.key" -CAcreateserial \
    -out "$c/signer.pem" -days 2 -extfile "$c/signer.ext" 2>/dev/null
  openssl pkcs12 -export -inkey "$c/signer.key" -in "$c/signer.pem" -certfile "$c/ca.pem" \
    -out "$c/signer.p12" -passout pass:markhaven-test
}

# An Authenticode signature with a SHA-256 digest that the test authority vouches for.
verify_signature() {
  local file=$1 report
  report=$(osslsigncode verify -CAfile "$certificates/ca.pem" -in "$file" 2>&1) || {
    echo "FAILED: $(basename "$file") is not signed as it should be:" >&2
    echo "$report" >&2
    return 1
  }
  grep -q 'Message digest algorithm *: SHA256' <<<"$report" || {
    echo "FAILED: $(basename "$file") is not signed with SHA-256" >&2
    return 1
  }
  echo "ok: $(basename "$file") is signed (SHA-256) by the test certificate"
}

started=$(date +%s)
make_test_certificate
MARKHAVEN_SIGN_PKCS12=$certificates/signer.p12 MARKHAVEN_SIGN_PASSWORD=markhaven-test \
  bash scripts/build-windows.sh
verify_signature build-windows/markhaven.exe
verify_signature "$(ls build-windows/markhaven-*-setup.exe)"
built=$(date +%s)
echo "windows build: $((built - started)) s"
bash host/tests/windows/run-under-wine.sh build-windows
tested=$(date +%s)
echo "windows unit tests under Wine: $((tested - built)) s"
bash host/tests/windows/installer-cycle.sh build-windows
echo "installer cycle under Wine: $(($(date +%s) - tested)) s"
