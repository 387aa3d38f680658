// GoogleTest takes the shard it runs from the environment; the program's environment
// under node is emscripten's own, so the two shard variables are handed over from the
// process's.
Module['preRun'] = (Module['preRun'] || []).concat([() => {
  for (const name of ['GTEST_TOTAL_SHARDS', 'GTEST_SHARD_INDEX']) {
    if (process.env[name] !== undefined) ENV[name] = process.env[name];
  }
}]);
