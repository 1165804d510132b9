#!/bin/sh
# scripts/install-deps against a package manager whose lock another holds:
# it waits while the lock is held, gives up with a clear line when the lock
# stays held, and waits for nothing else. The package tools are stand-ins,
# so nothing is installed.
set -u
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"

# Every package looks missing.
printf '#!/bin/sh\nexit 1\n' >"$work/bin/dpkg-query"
# Fails as apt-get does while the lock is held, for the first $LOCKED calls;
# or with another error when $LOCKED is "other".
cat >"$work/bin/apt-get" <<'STANDIN'
#!/bin/sh
calls=$(($(cat "$WORK/calls" 2>/dev/null || echo 0) + 1))
echo "$calls" >"$WORK/calls"
echo "apt-get $1" >>"$WORK/ran"
if [ "$LOCKED" = other ]; then
  echo "E: Unable to locate package nonesuch" >&2
  exit 100
fi
if [ "$calls" -le "$LOCKED" ]; then
  echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (unattended-upgr)" >&2
  exit 100
fi
STANDIN
printf '#!/bin/sh\nexit 0\n' >"$work/bin/sleep"
printf '#!/bin/sh\nexec "$@"\n' >"$work/bin/sudo"
chmod +x "$work/bin/"*

failed=0
# name | calls refused for the lock | seconds to wait | exit status | apt-get runs | last line of standard error
check() {
  rm -f "$work/calls" "$work/ran"
  WORK=$work LOCKED=$2 INSTALL_DEPS_LOCK_WAIT=$3 PATH="$work/bin:/usr/bin:/bin" \
    sh "$script" >"$work/out" 2>"$work/err"
  status=$?
  ran=$(tr '\n' ' ' <"$work/ran")
  last=$(tail -n 1 "$work/err")
  if [ "$status" != "$4" ] || [ "$ran" != "$5" ] || [ "$last" != "$6" ]; then
    echo "FAILED $1: status $status (want $4), ran \"$ran\" (want \"$5\"), last line \"$last\" (want \"$6\")"
    sed 's/^/  | /' "$work/err"
    failed=1
  else
    echo "ok $1"
  fi
}

check "lock freed while waiting" 3 10 0 \
  "apt-get update apt-get update apt-get update apt-get update apt-get install " \
  "install-deps: another package manager holds the lock; waiting up to 10s"
check "lock held throughout" 100 6 100 \
  "apt-get update apt-get update apt-get update apt-get update " \
  "install-deps: gave up after 6s: another package manager still holds the lock; run this again once it has finished"
check "another failure is not waited on" other 10 100 \
  "apt-get update " \
  "E: Unable to locate package nonesuch"
exit $failed
