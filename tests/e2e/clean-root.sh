#!/usr/bin/env bash
# clean-root.sh CACHE DEB COMMAND...: installs the package DEB with apt, as a user would, into a
# bare Debian 12 (debootstrap's minimal base, made once into the folder CACHE and kept there),
# then runs COMMAND in it, as root, with DISPLAY kept. Every run starts from the bare root: the
# install goes into a layer over it that ends with the command, in a mount namespace of its own,
# so nothing is mounted or changed outside. The packages apt fetches are kept beside the root
# (CACHE.debs), for the next run. Needs root, debootstrap and the network.
set -euo pipefail
cache=$1 deb=$2
shift 2

if [ ! -x "$cache/usr/bin/apt-get" ]; then
    mirror=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/*.sources 2>/dev/null | head -n1)
    echo "clean-root: making a bare Debian 12 in $cache (once, about a minute)" >&2
    rm -rf "$cache.new"
    debootstrap --variant=minbase bookworm "$cache.new" "${mirror:-http://deb.debian.org/debian}" \
        >"$cache.log" 2>&1 || { tail -n 20 "$cache.log" >&2; exit 1; }
    cp /etc/apt/sources.list.d/*.sources "$cache.new/etc/apt/sources.list.d/" 2>/dev/null ||
        cp /etc/apt/sources.list "$cache.new/etc/apt/"
    rm -rf "$cache" && mv "$cache.new" "$cache"
fi
mkdir -p "$cache.debs/partial"

# The rest in a mount namespace of its own: the mounts go with its last process.
exec unshare --mount --propagation private bash -euo pipefail -c '
    cache=$1 deb=$2
    shift 2
    layer=$(mktemp -d)
    mount -t tmpfs tmpfs "$layer"
    mkdir "$layer/upper" "$layer/work" "$layer/root"
    mount -t overlay overlay -o "lowerdir=$cache,upperdir=$layer/upper,workdir=$layer/work" "$layer/root"
    root=$layer/root
    mount -t proc proc "$root/proc"
    mount --rbind /dev "$root/dev"
    mount --bind "$cache.debs" "$root/var/cache/apt/archives"
    mkdir -p "$root/tmp/.X11-unix"
    [ ! -d /tmp/.X11-unix ] || mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
    cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
    cp "$deb" "$root/tmp/"
    in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root "$@"; }
    in_root apt-get update -qq >"$layer/apt.log" 2>&1 &&
        in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "/tmp/$(basename "$deb")" \
            >>"$layer/apt.log" 2>&1 || { cat "$layer/apt.log" >&2; exit 1; }
    exec chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
        DISPLAY="${DISPLAY:-}" "$@"
' clean-root "$cache" "$deb" "$@"
