# Files compiled on their own in the unity build: their file-local names clash
# with those of another file of the same batch. Paths are relative to the top.
set(TORVEL_UNITY_ALONE_FILES
  src/airflow/analysis/port_time_area.cpp
  src/airflow/mass_air_reports.cpp
  src/airflow/ports/port_sizing_panels.cpp
  src/airflow/valves/valve_header.cpp
  src/engine/compression_ratio_window.cpp
  src/engine/displacement_window.cpp
  src/engine/gauge_buttons.cpp
  src/engine/gauge_graphs.cpp
  src/engine/gauge_model.cpp
  src/grapher/graph_command_file.cpp
  src/grapher/plotting.cpp
  src/paramfile/sections_acceleration.cpp
  src/paramfile/sections_flow_tables.cpp
  src/paramfile/sections_graph_options.cpp
  src/paramfile/sections_records.cpp
  src/poweradders/blower_buttons.cpp
  src/poweradders/nitrous_window.cpp
  src/tools/weather_window.cpp
  src/twostroke/port_timing_window.cpp
  src/twostroke/squish_buttons.cpp
  src/vehicle/cvt_run.cpp
  src/vehicle/dyno_sheet.cpp
  src/vehicle/road_hp.cpp
  src/vehicle/springs_window.cpp
)
set(TORVEL_UNITY_ALONE "")
foreach(f ${TORVEL_UNITY_ALONE_FILES})
  list(APPEND TORVEL_UNITY_ALONE ${CMAKE_SOURCE_DIR}/${f})
endforeach()
