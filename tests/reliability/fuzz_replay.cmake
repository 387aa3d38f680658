# The fuzz targets' entry points built with the project's compiler and flags (and, in the
# sanitizer build, its sanitizers), each renamed so that one test binary can hold all
# three and replay every seed and every kept finding through them.
set(fuzz_dir ${PROJECT_SOURCE_DIR}/fuzz)
add_library(tovra_replay_support STATIC ${fuzz_dir}/fuzz_support.cpp)
target_include_directories(tovra_replay_support PUBLIC ${PROJECT_SOURCE_DIR}/src ${fuzz_dir})
tovra_apply_options(tovra_replay_support)
target_link_libraries(tovra_replay_support PUBLIC tovra_platform)

foreach(pair document_loader_fuzz:replayDocumentLoader chart_fuzz:replayChart
             text_input_fuzz:replayTextInput key_script_fuzz:replayKeyScript)
  string(REPLACE ":" ";" parts ${pair})
  list(GET parts 0 target)
  list(GET parts 1 entry)
  add_library(tovra_replay_${target} STATIC ${fuzz_dir}/${target}.cpp)
  target_compile_definitions(tovra_replay_${target} PRIVATE LLVMFuzzerTestOneInput=${entry})
  tovra_apply_options(tovra_replay_${target})
  target_link_libraries(tovra_replay_${target} PUBLIC tovra_replay_support tovra_shell tovra_files
                        tovra_plot tovra_menu tovra_entry)
  target_link_libraries(reliability_tests PRIVATE tovra_replay_${target})
endforeach()
target_compile_definitions(reliability_tests PRIVATE TOVRA_FUZZ_DIR="${fuzz_dir}")
