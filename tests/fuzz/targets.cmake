# The fuzz targets, each tests/fuzz/NAME_fuzz.cpp; read by the fuzz project
# that builds them and by the native build that runs them.
set(TESSIVO_FUZZ_TARGETS setting_text anchor_color command_line script_command)
