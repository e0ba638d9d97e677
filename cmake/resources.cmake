# Packs resources.zip from resources/ and from the files that the build makes.

set(generated_dir "${PROJECT_BINARY_DIR}/generated")
set(font_dir "${generated_dir}/graphic/fonts")
set(table_dir "${generated_dir}/graphic/color tables")
set(table_stamp "${PROJECT_BINARY_DIR}/color-tables.stamp")
set(font_files "${font_dir}/unifont-13.0.06.ttf" "${font_dir}/unifont licence.txt")

configure_file("${KVT_UNIFONT}" "${font_dir}/unifont-13.0.06.ttf" COPYONLY)
configure_file("${KVT_UNIFONT_LICENCE}" "${font_dir}/unifont licence.txt" COPYONLY)

add_custom_command(
  OUTPUT "${table_stamp}"
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${table_dir}"
  COMMAND kvt-color-tables "${table_dir}"
  COMMAND "${CMAKE_COMMAND}" -E touch "${table_stamp}"
  DEPENDS kvt-color-tables
  COMMENT "Making the colour tables"
  VERBATIM)

# The list is a dependency too, so that removing a file packs the archive again.
file(GLOB_RECURSE resource_files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/resources/*")
file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/resources.list" CONTENT "@resource_files@" @ONLY)

add_custom_command(
  OUTPUT "${PROJECT_BINARY_DIR}/resources.zip"
  COMMAND kvt-pack "${PROJECT_BINARY_DIR}/resources.zip" "${PROJECT_SOURCE_DIR}/resources" "${generated_dir}"
  DEPENDS kvt-pack "${table_stamp}" "${PROJECT_BINARY_DIR}/resources.list" ${font_files} ${resource_files}
  COMMENT "Packing resources.zip"
  VERBATIM)

add_custom_target(kvt-resources ALL DEPENDS "${PROJECT_BINARY_DIR}/resources.zip")
add_dependencies(KVT kvt-resources)
