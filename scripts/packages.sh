# What the scripts share; sourced by them.

# Says in one line what a script is doing, so that a long first run is not a silent one.
say() {
    echo "tintory: $*"
}

# Passes a build's output on without the lines for targets that were already up to date, so
# that what is compiled and linked shows and a build with nothing to do prints nothing.
#   cmake --build ... | build_progress
build_progress() {
    sed -u -e '/\] Built target /d' -e '/\] Automatic MOC and UIC for target /d'
}

# Installs the named Debian packages that are missing, and says which; apt's own output is
# shown only when it fails.
ensure_packages() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    say "installing Debian packages: ${missing[*]}"
    local sudo=() log
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    log=$(mktemp)
    if ! { "${sudo[@]}" apt-get update -q &&
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q \
            --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
        tail -n 20 "$log"
        rm -f "$log"
        say "installing the packages failed (apt's last lines are above)" >&2
        return 1
    fi
    rm -f "$log"
}

# What building the program needs, and the fonts it is laid out for; Qt's and gettext's tools
# compile the catalogues of translations/ and update them (scripts/translations), and Qt's own
# catalogues translate its standard texts.
BUILD_PACKAGES=(cmake g++ make qt6-base-dev libxcb1-dev libxcb-randr0-dev libx11-dev
    fonts-dejavu-core fonts-dejavu-extra qt6-tools-dev qt6-l10n-tools gettext
    qt6-translations-l10n)

# What building the Debian package and checking it needs: the package's Build-Depends and
# Debian's packaging tools.
PACKAGING_PACKAGES=(build-essential cmake qt6-base-dev libxcb1-dev libxcb-randr0-dev libx11-dev
    qt6-tools-dev qt6-l10n-tools gettext debhelper dpkg-dev lintian git)

# Gives the programs a script starts a private runtime folder, as a login session has one,
# when there is none, so that Qt does not warn that XDG_RUNTIME_DIR is not set. mktemp makes
# it with mode 0700, as Qt asks; the script removes "$private_runtime" when it ends.
private_runtime_dir() {
    [ -z "${XDG_RUNTIME_DIR:-}" ] || return 0
    private_runtime=$(mktemp -d)
    export XDG_RUNTIME_DIR=$private_runtime
}
