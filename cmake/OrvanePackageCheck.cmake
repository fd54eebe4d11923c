# Read by cpack before it packages. The programs look for their help under
# the prefix they were configured with, and Debian packages live in /usr: a
# build configured for another prefix would make a package whose programs
# do not find their files, or that installs into /usr/local.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_PACKAGING_INSTALL_PREFIX STREQUAL "/usr")
  message(FATAL_ERROR "The Debian package needs a build configured with "
                      "-DCMAKE_INSTALL_PREFIX=/usr (this one has "
                      "${CPACK_PACKAGING_INSTALL_PREFIX}); scripts/package does it.")
endif()
