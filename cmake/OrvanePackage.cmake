# The Debian package: `cpack -G DEB` in a build folder configured with
# -DCMAKE_INSTALL_PREFIX=/usr (scripts/package does it) makes
# orvane_<version>_<arch>.deb from the install rules of OrvaneInstall.cmake.
#
# The package installs under the prefix the programs were built for, since
# they look for their help there; a prefix other than /usr is refused at
# packaging time by OrvanePackageCheck.cmake.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Orvane developers")
set(CPACK_PACKAGE_CONTACT "The Orvane developers <orvane@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/OrvanePackageCheck.cmake)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/OrvanePackageStrip.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://orvane.example.org/)
# The libraries come from the binaries (dpkg-shlibdeps); the rest is what
# they load by name: the letter's font and, for French printer dialogs,
# Qt's own translations.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# The control files with Debian's modes whatever the umask of the machine
# building them. install() gives files 0644 and programs 0755; folders take
# the umask, which scripts/package sets.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# The synopsis, then the extended description: English, then French.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "trisomy 21 risk calculator for prenatal screening")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [[Orvane estimates, for one pregnant patient, the risk that the fetus has
trisomy 21, from the maternal age, a previous trisomy-21 pregnancy, the
crown-rump length, the nuchal translucency, the laboratory's serum risk and
the ultrasound markers. It shows every partial risk at term and at the
gestational age, flags in red every risk of 1/200 or more and prints a
one-page letter to the patient. The program speaks French. It gives a
screening estimate, not a diagnosis.

Calcul du risque de trisomie 21 : Orvane estime, pour une patiente enceinte,
le risque de trisomie 21 du fœtus à partir de l'âge maternel, d'un
antécédent, de la longueur cranio-caudale, de la clarté nucale, du risque
sérologique et des signes échographiques, et imprime une lettre à la
patiente. C'est une estimation de dépistage, pas un diagnostic.

This package holds the calculator window, orvane, and the command-line
calculator, orvane-calc, for one case or a CSV file of patients.]])

include(CPack)
