# Sourced by the test scripts (". scripts/run-lock.sh", from the top of the tree): one run at a time in
# this tree. A build beside a run rewrites the programs the run is starting (under Wine a half-written
# dxfsheet.exe fails to start with error 1359 or 193), and a second run stops the first's Wine server
# when it ends. A run that finds the lock held waits for it; the lock goes when the script ends.
mkdir -p build
exec 9>build/.test-run.lock
if ! flock -n 9; then
  echo "another test run holds build/.test-run.lock in this tree; waiting for it" >&2
  flock 9
fi
