# Installs the library, its headers and a CMake package, so that another Qt
# program can use the pack with find_package(ZKVCtrl) and ZKVCtrl::ZKVCtrl.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# The public headers of every folder go flat into one folder: they include one
# another with plain quotes, which then resolves beside the including header.
# A program includes them as <ZKVCtrl/zkvedit.h> or, plain, as "zkvedit.h".
set(ZKV_INSTALL_HEADERDIR ${CMAKE_INSTALL_INCLUDEDIR}/ZKVCtrl)
target_include_directories(ZKVCtrl PUBLIC
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>
    $<INSTALL_INTERFACE:${ZKV_INSTALL_HEADERDIR}>)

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
