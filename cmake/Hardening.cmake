# Hardening for everything built here, as Debian hardens its packages: the
# stack protector, the C library's checked functions in optimised builds
# (_FORTIFY_SOURCE needs the optimiser), position-independent executables,
# and full RELRO with immediate binding, so that the relocated tables are
# read-only before main() runs.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_compile_options(-fstack-protector-strong
    "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
add_link_options(-Wl,-z,relro,-z,now)
