108.5 106.0 110.0
Cam Doctor summary
72.0
