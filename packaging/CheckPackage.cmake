# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of the build BUILD_DIR (MODE=construire), or
# unpacks it into WORK and checks it (MODE=verifier): every file in its place,
# dependencies found, the packaged tolvane-cli run on the packaged example,
# and lintian (when installed) reporting no error.
#   cmake -DMODE=construire|verifier -DBUILD_DIR=... -DWORK=... -DVERSION=... -P CheckPackage.cmake

function(echec message)
  message(FATAL_ERROR "Paquet : ${message}")
endfunction()

set(deb ${BUILD_DIR}/tolvane_${VERSION}_amd64.deb)

if(MODE STREQUAL "construire")
  file(REMOVE ${deb})
  execute_process(COMMAND ${CMAKE_CPACK_COMMAND} --config CPackConfig.cmake
    WORKING_DIRECTORY ${BUILD_DIR} RESULT_VARIABLE status OUTPUT_VARIABLE sortie ERROR_VARIABLE erreurs)
  if(NOT status EQUAL 0 OR NOT EXISTS ${deb})
    echec("cpack a échoué (${status}) :\n${sortie}\n${erreurs}")
  endif()
  return()
endif()

if(NOT EXISTS ${deb})
  echec("${deb} n'a pas été construit")
endif()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND dpkg-deb -x ${deb} ${WORK}/racine RESULT_VARIABLE status ERROR_VARIABLE erreurs)
if(NOT status EQUAL 0)
  echec("dpkg-deb -x a échoué : ${erreurs}")
endif()

set(racine ${WORK}/racine)
foreach(fichier
    usr/bin/tolvane usr/bin/tolvane-cli
    usr/share/tolvane/Tolvanedefaut.txt
    usr/share/tolvane/examples/eglise-contreforts.Tolvane
    usr/share/applications/tolvane.desktop
    usr/share/mime/packages/tolvane.xml
    usr/share/icons/hicolor/scalable/apps/tolvane.svg
    usr/share/icons/hicolor/48x48/apps/tolvane.png
    usr/share/man/man1/tolvane.1.gz usr/share/man/man1/tolvane-cli.1.gz
    usr/share/man/fr/man1/tolvane.1.gz usr/share/man/fr/man1/tolvane-cli.1.gz
    usr/share/doc/tolvane/copyright usr/share/doc/tolvane/changelog.gz
    usr/share/tolvane/tolvane.qch
    usr/share/doc/tolvane/manuel/index.html usr/share/doc/tolvane/manuel/methode.html
    usr/share/doc/tolvane/manuel/axes.svg usr/share/doc/tolvane/manuel/page-resultats.png)
  if(NOT EXISTS ${racine}/${fichier})
    echec("${fichier} manque dans le paquet")
  endif()
endforeach()

execute_process(COMMAND dpkg-deb -f ${deb} Depends OUTPUT_VARIABLE depends)
if(NOT depends MATCHES "libqt6widgets6" OR NOT depends MATCHES "libc6")
  echec("dépendances incomplètes : ${depends}")
endif()

# The packaged tool, far from the build, on the packaged example.
execute_process(COMMAND ${racine}/usr/bin/tolvane-cli --version
  RESULT_VARIABLE status OUTPUT_VARIABLE version ERROR_VARIABLE erreurs)
if(NOT status EQUAL 0 OR NOT version MATCHES "^tolvane-cli ${VERSION}\n" OR NOT version MATCHES "GPL")
  echec("tolvane-cli --version : ${status} ${version}${erreurs}")
endif()
execute_process(COMMAND ${racine}/usr/bin/tolvane-cli calculer ${racine}/usr/share/tolvane/examples/eglise-contreforts.Tolvane
  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status OUTPUT_VARIABLE sortie ERROR_VARIABLE erreurs)
if(NOT status EQUAL 0 OR NOT sortie MATCHES "Contrefort nef C3\tACCEPTABLE")
  echec("tolvane-cli calculer sur l'exemple empaqueté : ${status}\n${sortie}${erreurs}")
endif()
execute_process(COMMAND ${racine}/usr/bin/tolvane --version RESULT_VARIABLE status OUTPUT_VARIABLE version)
if(NOT status EQUAL 0 OR NOT version MATCHES "^tolvane ${VERSION}\n")
  echec("tolvane --version : ${status} ${version}")
endif()

find_program(LINTIAN lintian)
if(LINTIAN)
  set(options --tag-display-limit 0)
  execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(uid STREQUAL "0")
    list(APPEND options --allow-root)
  endif()
  execute_process(COMMAND ${LINTIAN} ${options} ${deb} OUTPUT_VARIABLE rapport ERROR_VARIABLE erreurs)
  message("lintian :\n${rapport}${erreurs}")
  if(rapport MATCHES "(^|\n)E: ")
    echec("lintian signale des erreurs :\n${rapport}")
  endif()
else()
  message("lintian n'est pas installé : paquet non examiné")
endif()
