# The header-only libraries Debian ships (nlohmann-json, CLI11) serve the Windows build as they are.
# Each is offered from a copy of its own folder, so that the build machine's C library headers never
# come before mingw's, as they would with /usr/include on the include path.

# offer_header_only(package target include_folder): /usr/include/<include_folder> as find_package's
# <package> with its imported <target>, at Debian's version.
function(offer_header_only package target include_folder)
    set(root ${CMAKE_BINARY_DIR}/header-only/${package})
    file(COPY /usr/include/${include_folder} DESTINATION ${root}/include)
    file(WRITE ${root}/${package}Config.cmake
         "if(NOT TARGET ${target})\n"
         "    add_library(${target} INTERFACE IMPORTED)\n"
         "    set_target_properties(${target} PROPERTIES\n"
         "        INTERFACE_INCLUDE_DIRECTORIES ${root}/include)\n"
         "endif()\n")
    file(COPY /usr/share/cmake/${package}/${package}ConfigVersion.cmake DESTINATION ${root})
    set(${package}_DIR ${root} CACHE PATH "${package} for the Windows build" FORCE)
endfunction()

offer_header_only(nlohmann_json nlohmann_json::nlohmann_json nlohmann)
offer_header_only(CLI11 CLI11::CLI11 CLI)
