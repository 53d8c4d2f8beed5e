# The header-only libraries Debian ships (nlohmann-json) serve the Windows build as they are. They are
# offered from a copy of their own folder, so that the build machine's C library headers never come
# before mingw's, as they would with /usr/include on the include path.
set(header_only_root ${CMAKE_BINARY_DIR}/header-only)
file(COPY /usr/include/nlohmann DESTINATION ${header_only_root}/include)
file(WRITE ${header_only_root}/nlohmann_jsonConfig.cmake
     "if(NOT TARGET nlohmann_json::nlohmann_json)\n"
     "    add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)\n"
     "    set_target_properties(nlohmann_json::nlohmann_json PROPERTIES\n"
     "        INTERFACE_INCLUDE_DIRECTORIES ${header_only_root}/include)\n"
     "endif()\n")
file(COPY /usr/share/cmake/nlohmann_json/nlohmann_jsonConfigVersion.cmake DESTINATION ${header_only_root})
set(nlohmann_json_DIR ${header_only_root} CACHE PATH "nlohmann-json for the Windows build" FORCE)
