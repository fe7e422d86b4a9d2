# Installs the library, its headers and a CMake package, so that another Qt
# program can use the pack with find_package(ZKVCtrl) and ZKVCtrl::ZKVCtrl.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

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
