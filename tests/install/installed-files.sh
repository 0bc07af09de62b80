# Sourced by the install checks: what an installation holds.

app_id=invalid.zorvalin.zorvalin
icon_sizes=(16 32 48 64 128 256)

# installed_files PREFIX: every file of an installation under PREFIX, one a line, sorted, without
# the leading slash (as dpkg-deb lists them). The store's folder is empty, so it is not among them.
# ZORVALIN_BROWSER_MODULE names the banner's browser module when the build makes one.
installed_files() {
  local share=${1#/}/share size
  {
    echo "${1#/}/bin/zorvalin"
    echo "${1#/}/bin/zorvalin-cli"
    if [ -n "${ZORVALIN_BROWSER_MODULE:-}" ]; then echo "${ZORVALIN_BROWSER_MODULE#/}"; fi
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
  } | LC_ALL=C sort
}

# fail MESSAGE...: counts a failed check and says which.
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
