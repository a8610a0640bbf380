#!/usr/bin/env bash
# Checks that Windows programs load only DLLs every Windows has: the C++
# runtime, libgcc and winpthreads must be linked in, not shipped beside.
#   packaging/check_windows_imports.sh PROGRAM.exe...
set -euo pipefail
system_dlls=" kernel32.dll msvcrt.dll ws2_32.dll advapi32.dll iphlpapi.dll user32.dll shell32.dll ole32.dll bcrypt.dll ntdll.dll "
status=0
for exe in "$@"; do
  for dll in $(x86_64-w64-mingw32-objdump -p "$exe" | awk '/DLL Name:/ { print tolower($3) }'); do
    if [[ $system_dlls != *" $dll "* ]]; then
      echo "$(basename "$exe") needs $dll, which Windows does not have" >&2
      status=1
    fi
  done
done
[ $status -eq 0 ] && echo "only system DLLs imported by: $(for exe in "$@"; do basename "$exe"; done | tr '\n' ' ')"
exit $status
