find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_image sqlite3 fontconfig freetype2 harfbuzz)
# Only its header: the platform loads the library while a request runs (curl_library.h).
pkg_check_modules(CURL REQUIRED libcurl)
