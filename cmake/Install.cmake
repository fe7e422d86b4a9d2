# Installs the library, its headers and a CMake package, so that another Qt
# program can use the pack with find_package(ZKVCtrl) and ZKVCtrl::ZKVCtrl.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# The public headers of every folder go flat into one folder: they include one
# another with plain quotes, which then resolves beside the including header.
# Only <prefix>/include goes on a user's include path, so that the pack's plain
# names (form.h, timer.h, image.h) never shadow the user's own headers: a
# program includes them as <ZKVCtrl/zkvedit.h>.
set(ZKV_INSTALL_HEADERDIR ${CMAKE_INSTALL_INCLUDEDIR}/ZKVCtrl)
target_include_directories(ZKVCtrl PUBLIC $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)

# Installed programs and plugins find the installed library through a run path
# relative to themselves, so that the prefix can be anywhere and moved.
# zkv_install_rpath(<target> <install folder under the prefix>)
function(zkv_install_rpath target destination)
    if(NOT IS_ABSOLUTE ${destination})
        set(destination ${CMAKE_INSTALL_PREFIX}/${destination})
    endif()
    file(RELATIVE_PATH to_lib ${destination} ${CMAKE_INSTALL_FULL_LIBDIR})
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN/${to_lib}")
endfunction()

# The version of the pack for the preprocessor, <ZKVCtrl/zkvversion.h>.
configure_file(${CMAKE_CURRENT_LIST_DIR}/zkvversion.h.in
    ${CMAKE_CURRENT_BINARY_DIR}/generated/zkvversion.h @ONLY)
target_include_directories(ZKVCtrl PUBLIC
    $<BUILD_INTERFACE:${CMAKE_CURRENT_BINARY_DIR}/generated>)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/generated/zkvversion.h
    DESTINATION ${ZKV_INSTALL_HEADERDIR})

# Installs the headers named (relative to the calling folder). Two headers of
# one name in different folders would silently overwrite each other in the flat
# folder, so that stops the configuration.
function(zkv_install_headers)
    foreach(header IN LISTS ARGN)
        get_filename_component(name ${header} NAME)
        get_property(first GLOBAL PROPERTY ZKV_INSTALLED_HEADER_${name})
        if(first)
            message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}/${header}: ${first} is "
                                "installed under the same name into ${ZKV_INSTALL_HEADERDIR}")
        endif()
        set_property(GLOBAL PROPERTY ZKV_INSTALLED_HEADER_${name}
                     ${CMAKE_CURRENT_SOURCE_DIR}/${header})
        # The public headers are also what the API reference is made from.
        set_property(GLOBAL APPEND PROPERTY ZKV_PUBLIC_HEADERS ${CMAKE_CURRENT_SOURCE_DIR}/${header})
    endforeach()
    install(FILES ${ARGN} DESTINATION ${ZKV_INSTALL_HEADERDIR})
endfunction()

# The library, libZKVCtrl.so.3.0.0 with its .so.3 (soname) and .so links.
install(TARGETS ZKVCtrl EXPORT ZKVCtrlTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(EXPORT ZKVCtrlTargets NAMESPACE ZKVCtrl::
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ZKVCtrl)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/ZKVCtrlConfig.cmake.in
    ${CMAKE_CURRENT_BINARY_DIR}/ZKVCtrlConfig.cmake
    INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ZKVCtrl)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/ZKVCtrlConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/ZKVCtrlConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/ZKVCtrlConfigVersion.cmake
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ZKVCtrl)

# The same for builds that are not CMake's: pkg-config --cflags --libs ZKVCtrl.
# Its paths are relative to the .pc file, so that the prefix can be moved.
file(RELATIVE_PATH ZKV_PC_TO_PREFIX ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
file(RELATIVE_PATH ZKV_PC_INCLUDEDIR ${CMAKE_INSTALL_PREFIX} ${CMAKE_INSTALL_FULL_INCLUDEDIR})
file(RELATIVE_PATH ZKV_PC_LIBDIR ${CMAKE_INSTALL_PREFIX} ${CMAKE_INSTALL_FULL_LIBDIR})
configure_file(${CMAKE_CURRENT_LIST_DIR}/ZKVCtrl.pc.in ${CMAKE_CURRENT_BINARY_DIR}/ZKVCtrl.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/ZKVCtrl.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/ZKVCtrl)
