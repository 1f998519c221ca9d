"""Development-time import of the verb lexicon (data/lexique.tsv) from the reference conjugations."""
