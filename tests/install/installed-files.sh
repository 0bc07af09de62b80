# Sourced by the install checks: what an installation holds, and which package holds what.

app_id=invalid.zorvalin.zorvalin
icon_sizes=(16 32 48 64 128 256)

# program_files PREFIX: the files of the package zorvalin under PREFIX, one a line, without the
# leading slash (as dpkg-deb lists them). The store's folder is empty, so it is not among them.
program_files() {
  local share=${1#/}/share size
  echo "${1#/}/bin/zorvalin"
  echo "${1#/}/bin/zorvalin-cli"
  echo "$share/applications/zorvalin.desktop"
  for size in "${icon_sizes[@]}"; do
    echo "$share/icons/hicolor/${size}x${size}/apps/zorvalin.png"
  done
  echo "$share/icons/hicolor/scalable/apps/zorvalin.svg"
  echo "$share/metainfo/$app_id.metainfo.xml"
  echo "$share/man/man1/zorvalin.1.gz"
  echo "$share/man/man1/zorvalin-cli.1.gz"
  echo "$share/doc/zorvalin/copyright"
  echo "$share/doc/zorvalin/changelog.gz"
}

# browser_files PREFIX: the files of the package zorvalin-banner-browser, none when the build makes
# no browser module. ZORVALIN_BROWSER_MODULE names the module's installed path.
browser_files() {
  [ -n "${ZORVALIN_BROWSER_MODULE:-}" ] || return 0
  echo "${ZORVALIN_BROWSER_MODULE#/}"
  echo "${1#/}/share/doc/zorvalin-banner-browser/copyright"
  echo "${1#/}/share/doc/zorvalin-banner-browser/changelog.gz"
}

# installed_files PREFIX: every file of an installation under PREFIX, sorted.
installed_files() {
  { program_files "$1"; browser_files "$1"; } | LC_ALL=C sort
}

# fail MESSAGE...: counts a failed check and says which.
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
