# Everything comes from the system; tools/packages.txt names the Debian packages.

set(OpenGL_GL_PREFERENCE GLVND)

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(OpenMP REQUIRED)
find_package(OpenGL REQUIRED)
find_package(GLEW REQUIRED)
find_package(glfw3 3.3 REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(tsl-robin-map REQUIRED)

pkg_check_modules(flac REQUIRED IMPORTED_TARGET flac)
pkg_check_modules(libzip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(openal REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(stb REQUIRED IMPORTED_TARGET stb)

find_file(KVT_UNIFONT unifont.otf PATHS /usr/share/fonts/opentype/unifont /usr/share/fonts/unifont REQUIRED)
find_file(KVT_UNIFONT_LICENCE NAMES copyright COPYING
          PATHS /usr/share/doc/fonts-unifont /usr/share/licenses/unifont NO_DEFAULT_PATH REQUIRED)
