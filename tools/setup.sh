#!/usr/bin/env bash
# Installs the Debian packages the program and its tests need; does nothing for what is already there.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config ccache clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  libwxgtk3.2-dev libgtk-3-dev gsoap libgsoap-dev libssl-dev zlib1g-dev openssl ca-certificates
  # the toolkit's own texts (stock buttons, the print preview's bar) in Dutch
  wx3.2-i18n
  bison flex locales
  xvfb xauth xdotool imagemagick dbus-daemon
  # the window manager some window tests run under, and xprop, which tells when it manages
  openbox x11-utils
  # the install test checks the desktop entry with desktop-file-validate
  desktop-file-utils
  # the font the inputs' screenshots are compared in
  fonts-dejavu-core
  # ATK for the accessible names; the window tests read them back over the accessibility bus
  dbus at-spi2-core python3-pyatspi
  # the printer test (label "printer", in the default run) runs a print service of its own
  # and reads the PDF it received back as text
  cups-daemon cups-client poppler-utils
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# A locale with a decimal comma, so tests can show that numbers and dates ignore the locale.
if ! locale -a 2>/dev/null | grep -qi '^nl_NL\.utf-\?8$'; then
  localedef -i nl_NL -f UTF-8 nl_NL.UTF-8 || echo "warning: could not generate nl_NL.UTF-8"
fi
